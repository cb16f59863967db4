/*
 * Sets up one play of the selected chart, suspends and resumes it around the pause menu, and
 * supplies the rounding, option and presence helpers. create() depends on its order: counters and
 * texts come before the first presence, cameras before the things shown on them, and stage and
 * notes before the interface and the intro. The selection and the hit counters are static and
 * survive the object, whereas score, health and accuracy start anew with it. openSubState and
 * closeSubState form a pair that acts only while paused is set.
 */
#include "PlayState.hpp"

#include "Conductor.hpp"
#include "CoolUtil.hpp"
#include "DialogueBox.hpp"
#include "Discord.hpp"
#include "Main.hpp"
#include "Paths.hpp"

#include "flx/core/G.hpp"
#include "flx/util/Haxe.hpp"
#include "flx/util/Math.hpp"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

std::string PlayState::curStage;
std::shared_ptr<SongData> PlayState::SONG;
bool PlayState::isStoryMode = false;
int PlayState::storyWeek = 0;
std::vector<std::string> PlayState::storyPlaylist;
int PlayState::storyDifficulty = 1;
int PlayState::shits = 0;
int PlayState::bads = 0;
int PlayState::goods = 0;
int PlayState::sicks = 0;
flx::Ref<flx::Sprite> PlayState::songPosBG;
flx::Ref<flx::Bar> PlayState::songPosBar;
std::shared_ptr<Replay> PlayState::rep;
bool PlayState::loadRep = false;
flx::Ref<flx::Object> PlayState::prevCamFollow;
int PlayState::misses = 0;
bool PlayState::offsetTesting = false;
int PlayState::campaignScore = 0;
double PlayState::daPixelZoom = 6;
bool PlayState::theFunne = true;
int PlayState::repPresses = 0;
int PlayState::repReleases = 0;

PlayState::PlayState() = default;

void PlayState::create() {
    if (!SONG) throw std::runtime_error("The play state was entered without a chart to play");

    Conductor::safeFrames = option("etternaMode") ? 5 : 10;
    if (flx::G::sound && flx::G::sound->music) flx::G::sound->music->stop();

    // These statics still hold the last play's numbers, and the presence below already reads
    // misses and the ranking.
    sicks = bads = shits = goods = misses = repPresses = repReleases = 0;

    static const std::array<std::string, 3> difficultyTexts{"Easy", "Normal", "Hard"};
    // Index 1 gives "Normal"; an index outside 0 to 2 gives an empty text instead of reading past
    // the array.
    storyDifficultyText = storyDifficulty >= 0 && storyDifficulty < 3 ? difficultyTexts[std::size_t(storyDifficulty)] : "";

    // Variants of a character share one presence icon, so "mom-car" is sent as "mom"; other names
    // go through unchanged.
    iconRPC = SONG->player2();
    if (iconRPC == "mom-car") iconRPC = "mom";
    if (iconRPC == "monster-christmas") iconRPC = "monster";
    if (iconRPC == "senpai-angry") iconRPC = "senpai";

    detailsText = isStoryMode ? "Story Mode: Week " + std::to_string(storyWeek) : "Freeplay";
    detailsPausedText = "Paused - " + detailsText;
    presence(songDetails(detailsText), accuracyLine("\n"), false);

    camGame = flx::make<flx::Camera>();
    camHUD = flx::make<flx::Camera>();
    camHUD->bgColor = flx::Color::TRANSPARENT;
    flx::G::cameras.reset(camGame);
    flx::G::cameras.add(camHUD, false);
    // Only camGame is a default camera, so whatever belongs on the HUD must be assigned camHUD
    // explicitly, as the dialogue box is below.
    flx::G::cameras.defaults = {camGame};
    persistentUpdate = true;
    persistentDraw = true;

    Conductor::mapBPMChanges(*SONG);
    Conductor::changeBPM(SONG->bpm());

    const std::string song = CoolUtil::lowerCase(SONG->song());
    // Loaded before the box is made, because the box receives its lines in the constructor. Other
    // songs keep the field's two default lines.
    if (song == "roses" || song == "roses-pixel") dialogue = CoolUtil::coolTextFile(Paths::txt("roses/rosesDialogue"));
    if (song == "senpai" || song == "senpai-pixel") dialogue = CoolUtil::coolTextFile(Paths::txt("senpai/senpaiDialogue"));
    if (song == "thorns" || song == "thorns-pixel") dialogue = CoolUtil::coolTextFile(Paths::txt("thorns/thornsDialogue"));

    const flx::Point camPos = buildStage();

    // Made for every song; only the school intro shows it.
    auto doof = flx::make<DialogueBox>(false, dialogue);
    doof->scrollFactor.set(0, 0);
    doof->finishThing = [this] { startCountdown(); };

    Conductor::songPosition = -5000;

    strumLine = flx::make<flx::Sprite>(0, 50);
    strumLine->makeGraphic(flx::G::width, 10);
    // Must be settled before the receptors are made, since they take their height from this line.
    if (option("downscroll")) strumLine->y = flx::G::height - 165;

    strumLineNotes = flx::make<flx::Group<flx::Sprite>>();
    add(strumLineNotes);
    // Not added to the state: the player's receptors are also in strumLineNotes, which is, and
    // adding both groups would process them twice.
    playerStrums = flx::make<flx::Group<flx::Sprite>>();

    generateSong(SONG->song());

    // The next story song opens where the last one's camera stood.
    camFollow = flx::make<flx::Object>(0, 0, 1, 1);
    camFollow->setPosition(camPos.x, camPos.y);
    if (prevCamFollow) {
        camFollow->setPosition(prevCamFollow->x, prevCamFollow->y);
        prevCamFollow = nullptr;
    }
    add(camFollow);

    double fps = Main::current().getFPS();
    // Written as a negation so that NaN is caught along with zero and negative rates, which would
    // spoil the division below.
    if (!(fps > 0)) fps = flx::G::drawFramerate;
    // The follow factor shrinks as the frame rate grows, 0.02 at 60 and 0.01 at 120, so the camera
    // catches up at about the same pace per second.
    flx::G::camera->follow(camFollow, flx::Camera::FollowStyle::LOCKON, 0.04 * (30 / fps));
    flx::G::camera->zoom = defaultCamZoom;
    // Puts the camera on its target at once; following alone would make it glide there from its
    // initial position.
    flx::G::camera->focusOn(camFollow->getMidpoint());

    flx::G::worldBounds = {0, 0, double(flx::G::width), double(flx::G::height)};
    flx::G::fixedTimestep = false;

    buildInterface();
    doof->cameras = {camHUD};

    startingSong = true;
    chooseIntro(doof);

    // When a replay is played, rep already holds the recording and must not be replaced; otherwise
    // this play gets an empty one.
    if (!loadRep) rep = std::make_shared<Replay>("na");

    MusicBeatState::create();
}

// The selection lives in the statics, so a new object needs nothing handed over.
flx::Ref<flx::State> PlayState::makeFresh() const { return flx::make<PlayState>(); }

void PlayState::destroy() {
    // The music outlives the play; its completion must not reach a play that is gone.
    if (flx::G::sound && flx::G::sound->music) flx::G::sound->music->onComplete = nullptr;
    MusicBeatState::destroy();
}

void PlayState::openSubState(flx::Ref<flx::SubState> subState) {
    // Whoever opens the pause menu must set paused beforehand; with the flag clear, a substate
    // opens while music and countdown run on.
    if (paused) {
        if (flx::G::sound && flx::G::sound->music) flx::G::sound->music->pause();
        vocals->pause();
        presence("PAUSED on " + SONG->song() + " (" + storyDifficultyText + ") " + generateRanking(), accuracyLine(),
                 false);
        // A countdown still under way is frozen here and set going again in closeSubState.
        if (startTimer && !startTimer->finished()) startTimer->active = false;
    }
    MusicBeatState::openSubState(std::move(subState));
}

void PlayState::closeSubState() {
    if (paused) {
        // Before the song has started there is nothing to bring back into step.
        if (flx::G::sound && flx::G::sound->music && !startingSong) resyncVocals();
        if (startTimer && !startTimer->finished()) startTimer->active = true;
        paused = false;
        // A finished timer means the countdown is over, so the presence can show the time left;
        // before that it goes out untimed.
        if (startTimer && startTimer->finished()) {
            presence(songDetails(detailsText), accuracyLine("\n"), true, songLength - Conductor::songPosition);
        } else {
            presence(detailsText, SONG->song() + " (" + storyDifficultyText + ") " + generateRanking(), false);
        }
    }
    MusicBeatState::closeSubState();
}

double PlayState::truncateFloat(double number, int precision) {
    // Despite the name it rounds: 87.456 with precision 2 becomes 8745.6, then 8746.1 after adding
    // the half, is floored to 8746 and returned as 87.46.
    const double factor = std::pow(10, precision);
    return flx::Haxe::floor(number * factor + 0.5) / factor;
}

bool PlayState::NearlyEquals(double value1, double value2, double unimportantDifference) {
    // Rounding comes first and can decide the result: 100.04 and 110 are 9.96 apart, but compare
    // as 100.0 and 110.0, which is not under 10.
    return std::abs(flx::Math::roundDecimal(value1, 1) - flx::Math::roundDecimal(value2, 1)) < unimportantDifference;
}

// A setting that was never saved counts as off.
bool PlayState::option(std::string_view key) { return flx::G::save.getBool(key).value_or(false); }

std::optional<SectionData> PlayState::sectionAt(int index) const {
    if (index < 0 || std::size_t(index) >= SONG->sectionCount()) return std::nullopt;
    return SONG->section(std::size_t(index));
}

std::string PlayState::songDetails(const std::string& prefix) const {
    return prefix + " " + SONG->song() + " (" + storyDifficultyText + ") " + generateRanking();
}

std::string PlayState::accuracyLine(const std::string& lead) const {
    return fmt::format("{}Acc: {}% | Score: {} | Misses: {}", lead, flx::Haxe::string(truncateFloat(accuracy, 2)),
                       songScore, misses);
}

void PlayState::presence(const std::string& details, const std::string& state, bool timed, double endTime) const {
    // An end time of zero or less, such as the default or a song past its length, is passed on as
    // no end time.
    DiscordClient::changePresence(details, state, iconRPC, timed,
                                  endTime > 0 ? std::optional<double>(endTime) : std::nullopt);
}
