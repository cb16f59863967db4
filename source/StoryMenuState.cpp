/*
 * Runs the story menu: create() builds the picture, update() turns key presses into calls to
 * changeWeek, changeDifficulty and selectWeek, and those share curWeek and curDifficulty. A change
 * of either one fetches a new intendedScore, which update() uses to move the shown score.
 * selectWeek reads the chart first and only then fills PlayState's static fields, which the state
 * created a second later starts from.
 */
#include "StoryMenuState.hpp"

#include "CoolUtil.hpp"
#include "Discord.hpp"
#include "Highscore.hpp"
#include "LoadingState.hpp"
#include "MainMenuState.hpp"
#include "Paths.hpp"
#include "PlayState.hpp"
#include "Song.hpp"

#include "flx/core/G.hpp"
#include "flx/platform/Trace.hpp"
#include "flx/util/Haxe.hpp"

#include <algorithm>
#include <cctype>
#include <exception>
#include <memory>

namespace {

std::string upperCase(std::string text) {
    // toupper is undefined for negative values other than EOF, so a char above 127 must go through
    // unsigned char first.
    for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// The three tables run in parallel: the same index gives a week's songs, characters and title. A
// new week needs a row in each of them and an entry in weekUnlocked, without which it counts as
// locked. Each character row needs three names, since updateText reads three, and each song row
// needs at least one, since selectWeek takes the first as the chart folder.
StoryMenuState::StoryMenuState(std::string chartError)
    : weekData{{"Tutorial"},
               {"Bopeebo", "Fresh", "Dadbattle"},
               {"Spookeez", "South", "Monster"},
               {"Pico", "Philly", "Blammed"},
               {"Satin-Panties", "High", "Milf"},
               {"Cocoa", "Eggnog", "Winter-Horrorland"},
               {"Senpai", "Roses", "Thorns"},
               {"Senpai-Pixel", "Roses-Pixel", "Thorns-Pixel"},
               {"No-iPhone", "Bad-Tutorial", "Bad-Pico"}},
      weekCharacters{{"", "bf", "gf"},
                     {"dad", "bf", "gf"},
                     {"spooky", "bf", "gf"},
                     {"pico", "bf", "gf"},
                     {"mom", "bf", "gf"},
                     {"parents-christmas", "bf", "gf"},
                     {"senpai", "bf", "gf"},
                     {"senpai", "bf", "gf"},
                     {"monster", "bf", "gf"}},
      weekNames{"",
                "Daddy Dearest",
                "Spooky Month",
                "PICO",
                "MOMMY MUST MURDER",
                "RED SNOW",
                "hating simulator ft. tavrin",
                "hating simulator ft. tavrin",
                "Recycle Bin"},
      pendingError_(std::move(chartError)) {}

bool StoryMenuState::isWeekUnlocked(int week) {
    return week >= 0 && std::size_t(week) < weekUnlocked.size() && weekUnlocked[std::size_t(week)];
}

void StoryMenuState::create() {
    const int W = flx::G::width;
    DiscordClient::changePresence("In the Menus", std::nullopt);
    transIn = flx::TransitionableState::defaultTransIn;
    transOut = flx::TransitionableState::defaultTransOut;
    // Music that is already playing carries on without a restart.
    if (flx::G::sound->music && !flx::G::sound->music->playing()) flx::G::sound->playMusic(Paths::music("freakyMenu"));
    persistentUpdate = persistentDraw = true;

    scoreText = flx::make<flx::Text>(10, 10, 0, "", 32);
    scoreText->setFormat("VCR OSD Mono", 32);

    txtWeekTitle = flx::make<flx::Text>(W * 0.7, 10, 0, "", 32);
    txtWeekTitle->setFormat("VCR OSD Mono", 32, flx::Color::WHITE, flx::TextAlign::RIGHT);
    txtWeekTitle->setAlpha(0.7);

    auto ui_tex = Paths::getSparrowAtlas("campaign_menu_UI_assets");
    // Created early because the week titles are placed from its lower edge, but added only after
    // them, so that it covers titles that scroll up behind it.
    auto yellowBG = flx::make<flx::Sprite>(0, 56);
    yellowBG->makeGraphic(W, 400, 0xFFF9CF51);

    grpWeekText = flx::make<flx::Group<MenuItem>>();
    add(grpWeekText);
    auto blackBarThingie = flx::make<flx::Sprite>();
    blackBarThingie->makeGraphic(W, 56, flx::Color::BLACK);
    add(blackBarThingie);
    grpWeekCharacters = flx::make<flx::Group<MenuCharacter>>();
    grpLocks = flx::make<flx::Group<flx::Sprite>>();
    add(grpLocks);
    FLX_TRACE("Line 70");

    for (std::size_t i = 0; i < weekData.size(); ++i) {
        // The list starts at 56 + 400 + 10 = 466. With titles 100 high, week 2 would stand at 466
        // + 2 * 120 = 706.
        auto weekThing = flx::make<MenuItem>(0, yellowBG->y + yellowBG->height + 10, int(i));
        weekThing->y += (weekThing->height + 20) * double(i);
        // The same value changeWeek would give while curWeek is 0.
        weekThing->targetY = double(i);
        grpWeekText->add(weekThing);
        weekThing->screenCenter(flx::Sprite::Axes::X);
        weekThing->week->antialiasing = true;
        if (!isWeekUnlocked(int(i))) {
            auto lock = flx::make<flx::Sprite>(weekThing->width + 10 + weekThing->x);
            lock->setFrames(ui_tex);
            lock->animation.addByPrefix("lock", "lock");
            lock->animation.play("lock");
            // The group holds locks for locked weeks only, so a lock's position in it does not
            // tell its week. The ID does, and update() uses it to find the title to follow.
            lock->ID = int(i);
            lock->antialiasing = true;
            grpLocks->add(lock);
        }
    }
    FLX_TRACE("Line 96");

    // The order of these three matches the order of names in a weekCharacters row. selectWeek also
    // relies on it when it plays "bfConfirm" on member 1.
    grpWeekCharacters->add(flx::make<MenuCharacter>(0, 100, 0.5, false));
    grpWeekCharacters->add(flx::make<MenuCharacter>(450, 25, 0.9, true));
    grpWeekCharacters->add(flx::make<MenuCharacter>(850, 100, 0.5, true));

    difficultySelectors = flx::make<flx::Group<flx::Sprite>>();
    add(difficultySelectors);
    FLX_TRACE("Line 124");

    // The selectors are laid out in a chain: the left arrow from the first title, the difficulty
    // word from the left arrow, and the right arrow from the word.
    const MenuItem& firstTitle = *grpWeekText->members[0];
    leftArrow = flx::make<flx::Sprite>(firstTitle.x + firstTitle.width + 10, firstTitle.y + 10);
    leftArrow->setFrames(ui_tex);
    leftArrow->animation.addByPrefix("idle", "arrow left");
    leftArrow->animation.addByPrefix("press", "arrow push left");
    leftArrow->animation.play("idle");
    difficultySelectors->add(leftArrow);

    sprDifficulty = flx::make<flx::Sprite>(leftArrow->x + 130, leftArrow->y);
    sprDifficulty->setFrames(ui_tex);
    sprDifficulty->animation.addByPrefix("easy", "EASY");
    sprDifficulty->animation.addByPrefix("normal", "NORMAL");
    sprDifficulty->animation.addByPrefix("hard", "HARD");
    sprDifficulty->animation.play("easy");
    // Reads both leftArrow and sprDifficulty, so it cannot run earlier. With a change of 0 it
    // keeps the starting difficulty 1 and replaces "easy" with "normal".
    changeDifficulty();
    difficultySelectors->add(sprDifficulty);

    rightArrow = flx::make<flx::Sprite>(sprDifficulty->x + sprDifficulty->width + 50, leftArrow->y);
    rightArrow->setFrames(ui_tex);
    rightArrow->animation.addByPrefix("idle", "arrow right");
    rightArrow->animation.addByPrefix("press", "arrow push right", 24, false);
    rightArrow->animation.play("idle");
    difficultySelectors->add(rightArrow);
    FLX_TRACE("Line 150");

    add(yellowBG);
    add(grpWeekCharacters);

    txtTracklist = flx::make<flx::Text>(W * 0.05, yellowBG->x + yellowBG->height + 100, 0, "", 32);
    txtTracklist->setAlignment(flx::TextAlign::CENTER);
    txtTracklist->setFont(Paths::font("vcr.ttf"));
    txtTracklist->setColor(0xFFE55777);
    add(txtTracklist);
    add(scoreText);
    add(txtWeekTitle);

    chartError = flx::make<ErrorBanner>();
    add(chartError);
    if (!pendingError_.empty()) chartError->show(pendingError_);

    // Needs the three characters and the track list to exist. It fills them for the starting week,
    // without the scroll sound changeWeek would play.
    updateText();
    FLX_TRACE("Line 165");
    MusicBeatState::create();
}

void StoryMenuState::update(double elapsed) {
    const auto& controls = this->controls();
    lerpScore = flx::Haxe::floor(lerpScore + (intendedScore - lerpScore) * 0.5);
    scoreText->setText("WEEK SCORE:" + std::to_string(lerpScore));

    txtWeekTitle->setText(upperCase(weekNames[std::size_t(curWeek)]));
    // Set after the text, because the width follows from it; the right edge stays 10 from the
    // screen's edge.
    txtWeekTitle->x = flx::G::width - (txtWeekTitle->width + 10);

    difficultySelectors->visible = isWeekUnlocked(curWeek);

    grpLocks->forEach([this](const flx::Ref<flx::Sprite>& lock) {
        // The titles move as the selection changes, so each lock takes its title's height again
        // every frame.
        lock->y = grpWeekText->members[std::size_t(lock->ID)]->y;
    });

    if (!movedBack) {
        // Once a week is chosen, its number and difficulty have been handed to PlayState, so the
        // keys that change them are ignored during the wait for the switch.
        if (!selectedWeek) {
            if (controls->UP_P()) changeWeek(-1);
            if (controls->DOWN_P()) changeWeek(1);
            rightArrow->animation.play(controls->RIGHT() ? "press" : "idle");
            leftArrow->animation.play(controls->LEFT() ? "press" : "idle");
            if (controls->RIGHT_P()) changeDifficulty(1);
            if (controls->LEFT_P()) changeDifficulty(-1);
        }
        if (controls->ACCEPT()) selectWeek();
    }

    // Going back is refused after a choice, since the timer that starts the play state is already
    // running.
    if (controls->BACK() && !movedBack && !selectedWeek) {
        flx::G::sound->play(Paths::sound("cancelMenu"));
        movedBack = true;
        flx::G::switchState(flx::make<MainMenuState>());
    }

    MusicBeatState::update(elapsed);
}

void StoryMenuState::changeWeek(int change) {
    const int weeks = int(weekData.size());
    // Wraps at both ends: with nine weeks, 8 + 1 gives 0 and 0 - 1 gives 8.
    curWeek += change;
    if (curWeek >= weeks) curWeek = 0;
    if (curWeek < 0) curWeek = weeks - 1;

    for (std::size_t i = 0; i < grpWeekText->members.size(); ++i) {
        MenuItem& item = *grpWeekText->members[i];
        // The distance from the selected week: with week 3 selected, week 1 gets -2 and week 5
        // gets 2. Only the title at 0 is shown at full strength, and only when its week is
        // unlocked.
        item.targetY = double(int(i) - curWeek);
        item.setAlpha(item.targetY == 0 && isWeekUnlocked(curWeek) ? 1 : 0.6);
    }
    flx::G::sound->play(Paths::sound("scrollMenu"));
    updateText();
}

void StoryMenuState::changeDifficulty(int change) {
    // Kept within 0 to 2, because it indexes the names here and the file suffixes in selectWeek.
    // Both lists must stay in the same order.
    curDifficulty += change;
    if (curDifficulty < 0) curDifficulty = 2;
    if (curDifficulty > 2) curDifficulty = 0;

    sprDifficulty->offset.x = 0;
    static const char* const names[3] = {"easy", "normal", "hard"};
    sprDifficulty->animation.play(names[curDifficulty]);
    sprDifficulty->offset.x = curDifficulty == 1 ? 70 : 20;

    // The word starts unseen 15 above the arrow's top and slides to 15 below it while it fades in,
    // both over 0.07 seconds.
    sprDifficulty->setAlpha(0);
    sprDifficulty->y = leftArrow->y - 15;
    intendedScore = Highscore::getWeekScore(curWeek, curDifficulty);
    flx::G::tweens.tween(sprDifficulty, {{&flx::Sprite::y, leftArrow->y + 15}}, 0.07);
    // The callback holds its own handle to the sprite instead of this menu.
    auto word = sprDifficulty;
    flx::G::tweens.num(0, 1, 0.07, {}, [word](double alpha) { word->setAlpha(alpha); });
}

void StoryMenuState::updateText() {
    const auto& characters = weekCharacters[std::size_t(curWeek)];
    for (std::size_t i = 0; i < 3; ++i) grpWeekCharacters->members[i]->setCharacter(characters[i]);

    std::string tracks = "Tracks\n";
    for (const std::string& song : weekData[std::size_t(curWeek)]) tracks += "\n" + song;
    txtTracklist->setText(upperCase(tracks));
    // Centred only after the text is set, then moved left by 35% of the screen width: 448 on a
    // screen 1280 wide.
    txtTracklist->screenCenter(flx::Sprite::Axes::X);
    txtTracklist->x -= flx::G::width * 0.35;

    // Scores are kept per week and difficulty, so changeDifficulty fetches this value as well.
    intendedScore = Highscore::getWeekScore(curWeek, curDifficulty);
}

void StoryMenuState::selectWeek() {
    if (!isWeekUnlocked(curWeek)) return;

    const std::vector<std::string>& playlist = weekData[std::size_t(curWeek)];
    static const char* const suffixes[3] = {"-easy", "", "-hard"};
    // The folder is named after the week's first song, and the difficulty is added to the file
    // name only: week 1 on hard reads "bopeebo-hard" in "bopeebo".
    const std::string folder = CoolUtil::lowerCase(playlist.front());
    // The chart is read first, so a week that cannot start leaves the menu and the play
    // state's selection as they were.
    std::shared_ptr<SongData> chart;
    try {
        chart = std::make_shared<SongData>(Song::loadFromJson(folder + suffixes[curDifficulty], folder));
    } catch (const std::exception& error) {
        chartError->show(error.what());
        // selectedWeek is still unset and no timer has been started, so the player can choose
        // again.
        return;
    }

    if (!stopspamming) {
        flx::G::sound->play(Paths::sound("confirmMenu"));
        grpWeekText->members[std::size_t(curWeek)]->startFlashing();
        grpWeekCharacters->members[1]->animation.play("bfConfirm");
        stopspamming = true;
    }

    PlayState::storyPlaylist = playlist;
    PlayState::isStoryMode = true;
    selectedWeek = true;
    PlayState::storyDifficulty = curDifficulty;
    PlayState::SONG = chart;
    PlayState::storyWeek = curWeek;
    PlayState::campaignScore = 0;
    // The second's wait lets the confirm animation show. The play state is made when the timer
    // fires, after the fields above are set.
    flx::G::timers.start(1, [](flx::Timer&) { LoadingState::loadAndSwitchState(flx::make<PlayState>(), true); });
}
