/*
 * Runs the title screen. create() prepares folders, presence, settings and the save, then a
 * one-second timer calls startIntro, which builds the picture under a black cover. While the music
 * plays, beatHit writes and clears rows of text on that cover until skipIntro removes it, at beat
 * 16 or on an earlier press. A later press confirms, and two seconds after it checkVersion leads
 * on to the main menu. A non-null credGroup is the sign that the picture exists.
 */
#include "TitleState.hpp"

#include "Alphabet.hpp"
#include "Conductor.hpp"
#include "CoolUtil.hpp"
#include "Discord.hpp"
#include "Highscore.hpp"
#include "Main.hpp"
#include "MainMenuState.hpp"
#include "NGio.hpp"
#include "OutdatedSubState.hpp"
#include "Paths.hpp"
#include "PlayerSettings.hpp"
#include "StoryMenuState.hpp"
#include "VornEngineData.hpp"

#include "flx/assets/Assets.hpp"
#include "flx/core/G.hpp"
#include "flx/core/TransitionableState.hpp"
#include "flx/input/Gamepad.hpp"
#include "flx/platform/FileSystem.hpp"
#include "flx/platform/Trace.hpp"
#include "flx/render/GraphicsCache.hpp"

#include <ctime>
#include <exception>

namespace {

// The credit rows of the intro's first beats.
const std::vector<std::string> MAKERS{"ossian", "brightlark", "pellow", "tamsin"};
const std::string AUTHOR = "marlowick";

constexpr int MEDAL_CONFIRM = 60960;
constexpr int MEDAL_FRIDAY = 61034;

// Cut at every occurrence of the separator, keeping empty pieces.
std::vector<std::string> split(const std::string& text, const std::string& separator) {
    // Returns at least one piece, even for empty text. The separator must not be empty, or start
    // would never move and the loop would not end.
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return pieces;
        start = end + separator.size();
    }
}

bool isFriday() {
    std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    // tm_wday counts from Sunday as 0, so 5 is Friday. A failed conversion to local time counts as
    // not Friday.
    return local && local->tm_wday == 5;
}

}  // namespace

void TitleState::create() {
    std::string replays = flx::FileSystem::workingDirectory() + "assets/replays";
    if (!flx::FileSystem::exists(replays)) {
        // Without the folder only saving replays fails; the game itself goes on.
        try {
            flx::FileSystem::createDirectory(replays);
        } catch (const std::exception& error) {
            FLX_TRACE("{}", error.what());
        }
    }
    // What a replay write or an editor save killed midway left, as the save slot does for its own.
    flx::FileSystem::removeUnfinishedWrites(replays);
    flx::FileSystem::removeUnfinishedWrites(flx::FileSystem::workingDirectory());
    PlayerSettings::init();
    if (!presenceStarted) {
        // Once per run; the launcher shuts it down when the game ends.
        DiscordClient::initialize();
        presenceStarted = true;
    }

    // The list always holds an entry: an empty or missing file reads as one empty line.
    curWacky = flx::G::random.getObject(getIntroTextShit());

    MusicBeatState::create();

    // Bound before the steps below, which work with the saved data.
    flx::G::save.bind("zintra", "marlowick");
    VornEngineData::initSave([](double cap) { Main::current().setFPSCap(cap); });
    Highscore::load();

    // The saved list is only a sign that a week was finished once; it is never read back.
    if (flx::G::save.data().contains("weekUnlocked")) {
        std::vector<bool>& unlocked = StoryMenuState::weekUnlocked;
        if (unlocked.size() < 4) unlocked.insert(unlocked.begin(), true);
        // Entry 0 is the first week of the story menu, and it stays open whatever the list held.
        unlocked[0] = true;
    }

    // Until this fires credGroup is null, and both beatHit and skipIntro return early on that.
    flx::G::timers.start(1, [this](flx::Timer&) { startIntro(); });
}

std::vector<std::vector<std::string>> TitleState::getIntroTextShit() {
    std::vector<std::vector<std::string>> entries;
    // Each line is one entry, cut at "--": "one--two" becomes two rows. An entry has at least one
    // piece but may lack a second, so beatHit checks the size before it reads index 1.
    for (const std::string& line : split(flx::Assets::getText(Paths::txt("introText")).value_or(""), "\n"))
        entries.push_back(split(line, "--"));
    return entries;
}

void TitleState::startIntro() {
    // Transitions and music are set up on the first pass only; a later title screen keeps what is
    // already in place.
    if (!initialized) {
        auto diamond = flx::GraphicsCache::get("assets/engine/transition/diamond.png");
        diamond->persist = true;
        flx::TransitionTileData tile{diamond, 32, 32};
        flx::Rect region{-200, -200, flx::G::width * 1.4, flx::G::height * 1.4};
        // Stored as shared defaults, which the story menu copies in its own create(). This state
        // was created before they existed, so it takes them separately below.
        flx::TransitionableState::defaultTransIn = flx::make<flx::TransitionData>(flx::TransitionData{
            .type = flx::TransitionType::FADE, .color = flx::Color::BLACK, .duration = 1, .direction = {0, -1},
            .tileData = tile, .region = region});
        flx::TransitionableState::defaultTransOut = flx::make<flx::TransitionData>(flx::TransitionData{
            .type = flx::TransitionType::FADE, .color = flx::Color::BLACK, .duration = 0.7, .direction = {0, 1},
            .tileData = tile, .region = region});
        transIn = flx::TransitionableState::defaultTransIn;
        transOut = flx::TransitionableState::defaultTransOut;

        // Starts silent and rises to 0.7 over four seconds.
        flx::G::sound->playMusic(Paths::music("freakyMenu"), 0);
        flx::G::sound->music->fadeIn(4, 0, 0.7);
    }

    // At 102 beats a minute a beat lasts about 0.59 seconds, so beat 16, where the intro ends by
    // itself, comes after about 9.4 seconds.
    Conductor::changeBPM(102);
    persistentUpdate = true;

    add(flx::make<flx::Sprite>())->makeGraphic(flx::G::width, flx::G::height, flx::Color::BLACK);

    gfDance = flx::make<flx::Sprite>(flx::G::width * 0.4, flx::G::height * 0.07);
    gfDance->setFrames(Paths::getSparrowAtlas("gfDanceTitle"));
    // The left half of the dance starts on frame 30 and goes on with 0 to 14, sixteen frames in
    // all.
    std::vector<int> leftHalf{30};
    for (int i = 0; i <= 14; ++i) leftHalf.push_back(i);
    gfDance->animation.addByIndices("danceLeft", "gfDance", leftHalf, "", 24, false);
    gfDance->animation.addByIndices("danceRight", "gfDance", CoolUtil::numberArray(30, 15), "", 24, false);
    gfDance->antialiasing = true;
    add(gfDance);

    logoBl = flx::make<flx::Sprite>(-150, -100);
    logoBl->setFrames(Paths::getSparrowAtlas("logoBumpin"));
    logoBl->antialiasing = true;
    logoBl->animation.addByPrefix("bump", "logo bumpin", 24);
    logoBl->animation.play("bump");
    logoBl->updateHitbox();
    add(logoBl);

    titleText = flx::make<flx::Sprite>(100, flx::G::height * 0.8);
    titleText->setFrames(Paths::getSparrowAtlas("titleEnter"));
    titleText->animation.addByPrefix("idle", "Press Enter to Begin", 24);
    titleText->animation.addByPrefix("press", "ENTER PRESSED", 24);
    titleText->antialiasing = true;
    titleText->animation.play("idle");
    titleText->updateHitbox();
    add(titleText);

    // Added after the picture, so the black screen inside it hides the sprites above until
    // skipIntro removes the group.
    credGroup = add(flx::make<flx::Group<flx::Sprite>>());
    // Not added to the state: it only keeps track of the current text rows, which are drawn
    // through credGroup.
    textGroup = flx::make<flx::Group<flx::Sprite>>();
    blackScreen = flx::make<flx::Sprite>();
    blackScreen->makeGraphic(flx::G::width, flx::G::height, flx::Color::BLACK);
    credGroup->add(blackScreen);

    flx::G::mouse.visible = false;

    // On a later visit the picture is shown at once. This must come last, since skipIntro does
    // nothing before credGroup is set.
    if (initialized) {
        skipIntro();
    } else {
        initialized = true;
    }
}

void TitleState::beatHit() {
    // A later title screen hears the music playing on during its first second, before the
    // picture exists; those beats have nothing to move.
    if (!credGroup) return;
    logoBl->animation.play("bump");
    // Flipped on each beat, so the two halves of the dance alternate.
    danceLeft = !danceLeft;
    gfDance->animation.play(danceLeft ? "danceRight" : "danceLeft");

    // Rows build up until a clear: beat 1 writes rows 0 to 3, beat 3 adds row 4 and beat 4 removes
    // all five. After an early skip these cases still run, but their rows go into a group that is
    // no longer part of the state.
    switch (curBeat) {
        case 1: createCoolText(MAKERS); break;
        case 3: addMoreText("present"); break;
        case 4: deleteCoolText(); break;
        case 5: createCoolText({"Mod", "by"}); break;
        case 7: addMoreText(AUTHOR); break;
        case 8: deleteCoolText(); break;
        case 9: createCoolText({curWacky[0]}); break;
        case 11: addMoreText(curWacky.size() > 1 ? curWacky[1] : ""); break;
        case 12: deleteCoolText(); break;
        case 13: addMoreText("Qvx"); break;
        case 14: addMoreText("Morv"); break;
        case 15: addMoreText("Mod"); break;
        case 16: skipIntro(); break;
        default: break;
    }
}

void TitleState::update(double elapsed) {
    // Set before the base update, so that it works with this frame's music time.
    if (flx::G::sound->music) Conductor::songPosition = flx::G::sound->music->time();

    if (flx::G::keys.justPressed(flx::Key::F)) flx::G::setFullscreen(!flx::G::fullscreen());

    bool pressedEnter = flx::G::keys.justPressed(flx::Key::ENTER);
    if (const flx::Ref<flx::Gamepad>& gamepad = flx::G::gamepads.lastActive();
        gamepad && gamepad->justPressed(flx::GamepadInputID::START))
        pressedEnter = true;

    // Tested before the skip below. The press that ends the intro finds skippedIntro still false
    // here, so it cannot also confirm; that takes a second press.
    if (pressedEnter && !transitioning && skippedIntro) {
        if (NGio::isLoggedIn) {
            NGio::unlockMedal(MEDAL_CONFIRM);
            if (isFriday()) NGio::unlockMedal(MEDAL_FRIDAY);
        }
        titleText->animation.play("press");
        flx::G::camera->flash(flx::Color::WHITE, 1);
        flx::G::sound->play(Paths::sound("confirmMenu"), 0.7);
        // Keeps further presses from starting a second timer during the two-second wait.
        transitioning = true;
        flx::G::timers.start(2, [](flx::Timer&) { checkVersion(); });
    }

    if (pressedEnter && !skippedIntro) skipIntro();

    MusicBeatState::update(elapsed);
}

void TitleState::skipIntro() {
    // A press in the first second, before the intro exists, is not remembered.
    if (skippedIntro || !credGroup) return;
    flx::G::camera->flash(flx::Color::WHITE, 4);
    // Takes away the black screen together with the text. credGroup itself stays set, so beatHit
    // keeps animating the logo and the dancer.
    remove(credGroup);
    skippedIntro = true;
}

void TitleState::createCoolText(const std::vector<std::string>& textArray) {
    // Rows are numbered from 0 whatever is on screen, so earlier text must be cleared first.
    // addMoreText continues after the last row instead.
    for (std::size_t i = 0; i < textArray.size(); ++i) addRow(textArray[i], i);
}

void TitleState::addMoreText(const std::string& text) { addRow(text, textGroup->length()); }

void TitleState::addRow(const std::string& text, std::size_t row) {
    auto money = flx::make<Alphabet>(0, 0, text, true, false);
    money->screenCenter(flx::Sprite::Axes::X);
    // Rows are 60 apart: row 0 stands at 200 and row 4 at 440.
    money->y += 200 + 60 * double(row);
    // Goes into both groups: this one draws the row, and textGroup lets deleteCoolText find it
    // again without touching the black screen.
    credGroup->add(money);
    textGroup->add(money);
}

void TitleState::deleteCoolText() {
    while (textGroup->length() > 0) {
        // A handle of its own keeps the row valid while it leaves both groups. The removal from
        // textGroup must shorten it, since the loop ends only at length 0.
        flx::Ref<flx::Sprite> first = textGroup->members.front();
        credGroup->remove(first, true);
        textGroup->remove(first, true);
    }
}

// An answer, a failure and a missing address all end in the main menu, so the check never holds
// the player back by its result. Both handlers are set before get() is called.
void TitleState::checkVersion() {
    flx::HttpsClient http(versionFile, versionCheckOptions);
    http.onAnswer = [](const std::string& data) {
        std::string trimmed = CoolUtil::trim(data);
        // Looks for the answer inside the version text, so "1.2" counts as current for "1.2.1",
        // and so does an empty answer. A nightly build, or a player who has already left the
        // notice, is not marked as outdated.
        if (MainMenuState::vornEngineVer.find(trimmed) == std::string::npos && !OutdatedSubState::leftState &&
            MainMenuState::nightly.empty()) {
            FLX_TRACE("outdated lmao! {} != {}", flx::Trace::printable(trimmed), MainMenuState::vornEngineVer);
            OutdatedSubState::needVer = data;
        }
        flx::G::switchState(flx::make<MainMenuState>());
    };
    http.onFailure = [](const std::string& message) {
        FLX_TRACE("error: {}", message);
        flx::G::switchState(flx::make<MainMenuState>());
    };
    if (versionFile.empty()) {
        // Calls the handler directly, so that the switch to the menu still happens without a
        // request.
        http.onFailure("no version file address was set for this build");
    } else {
        http.get();
    }
}
