/*
 * Lists the recorded replays and starts the chosen one. create turns each file name into a row
 * label and keeps the names themselves in actualNames at the same indexes, so curSelected picks
 * both a row and a file. changeSelection reads the selected file for the details text, and
 * playSelected reads it again with its chart before it fills PlayState's static fields. In an
 * empty folder a placeholder row is shown while actualNames stays empty, which is the test made
 * before a file is opened.
 */
#include "LoadReplayState.hpp"

#include "CoolUtil.hpp"
#include "Highscore.hpp"
#include "LoadingState.hpp"
#include "OptionsMenu.hpp"
#include "Paths.hpp"
#include "PlayState.hpp"
#include "Replay.hpp"
#include "Song.hpp"

#include "flx/core/G.hpp"
#include "flx/platform/FileSystem.hpp"
#include "flx/platform/Trace.hpp"
#include "flx/util/Haxe.hpp"

#include <algorithm>
#include <exception>
#include <memory>

namespace {

const std::string NO_REPLAYS = "No Replays...";

// Uses the same numbering as Highscore::formatSong: any value other than 0 and 2 counts as normal.
std::string difficultyLabel(int songDiff) {
    if (songDiff == 0) return "EASY";
    if (songDiff == 2) return "HARD";
    return "NORMAL";
}

flx::Ref<flx::Text> noticeText(double x, double y, const std::string& text) {
    auto notice = flx::make<flx::Text>(x, y, 0, text, 12);
    notice->scrollFactor.set(0, 0);
    notice->setFormat("VCR OSD Mono", 16, flx::Color::WHITE, flx::TextAlign::LEFT, flx::TextBorderStyle::OUTLINE,
                      flx::Color::BLACK);
    return notice;
}

}  // namespace

void LoadReplayState::create() {
    auto menuBG = flx::make<flx::Sprite>(0, 0, Paths::image("menuDesat"));

    // Sorted by character code; a folder that cannot be read lists nothing.
    controlsStrings = flx::FileSystem::readDirectory(flx::FileSystem::workingDirectory() + "assets/replays/");
    std::string listed;
    for (const std::string& name : controlsStrings) listed += (listed.empty() ? "" : ",") + name;
    FLX_TRACE("[{}]", listed);

    // Every week of the story table, so that each song enters with its own week's library.
    addWeek({"Tutorial"}, 0, std::vector<std::string>{"gf"});
    addWeek({"Bopeebo", "Fresh", "Dadbattle"}, 1, std::vector<std::string>{"dad"});
    addWeek({"Spookeez", "South", "Monster"}, 2, std::vector<std::string>{"spooky"});
    addWeek({"Pico", "Philly", "Blammed"}, 3, std::vector<std::string>{"pico"});
    addWeek({"Satin-Panties", "High", "Milf"}, 4, std::vector<std::string>{"mom"});
    addWeek({"Cocoa", "Eggnog", "Winter-Horrorland"}, 5,
            std::vector<std::string>{"parents-christmas", "parents-christmas", "monster-christmas"});
    addWeek({"Senpai", "Roses", "Thorns"}, 6, std::vector<std::string>{"senpai", "senpai", "spirit"});
    addWeek({"Senpai-Pixel", "Roses-Pixel", "Thorns-Pixel"}, 7,
            std::vector<std::string>{"senpai-pixel", "senpai-angry-pixel", "spirit-pixel"});
    addWeek({"No-iPhone", "Bad-Tutorial", "Bad-Pico"}, 8,
            std::vector<std::string>{"monster-iphone", "gf-bad", "pico-bad"});

    // The copy has to be taken before the loop, which overwrites controlsStrings with labels that
    // no longer name a file.
    actualNames = controlsStrings;
    for (std::size_t i = 0; i < controlsStrings.size(); ++i) {
        const std::string& name = actualNames[i];
        // Each file is opened here just for its difficulty, so the time to enter this menu grows
        // with the number of replays.
        const auto rep = Replay::LoadReplay(name);
        // The label is the name up to "time" plus the difficulty: "replay-Fresh-time5" recorded on
        // 2 becomes "replay-Fresh- HARD". In a name without "time", find returns npos and substr
        // keeps the whole name.
        controlsStrings[i] = name.substr(0, name.find("time")) + " " + difficultyLabel(rep->replay.songDiff);
    }
    // Added after the copy and the loop, so this row has no counterpart in actualNames. It also
    // means the list has at least one row, which the wrap in changeSelection relies on.
    if (controlsStrings.empty()) controlsStrings.push_back(NO_REPLAYS);

    menuBG->color = 0xFFEA71FD;
    menuBG->setGraphicSize(flx::Haxe::toInt(menuBG->width * 1.1));
    menuBG->updateHitbox();
    menuBG->screenCenter();
    menuBG->antialiasing = true;
    add(menuBG);

    grpControls = flx::make<flx::Group<Alphabet>>();
    add(grpControls);
    for (std::size_t i = 0; i < controlsStrings.size(); ++i) {
        auto row = flx::make<Alphabet>(0, 70 * double(i) + 30, controlsStrings[i], true, false);
        row->isMenuItem = true;
        // A first value only: changeSelection below sets it again, relative to the selected row.
        row->targetY = double(i);
        grpControls->add(row);
    }

    versionShit = noticeText(5, flx::G::height - 34,
                             "Replay Loader (ESCAPE TO GO BACK)\nNOTICE!!!! Replays are in a beta stage, and they are "
                             "probably not 100% correct. expect misses and other stuff that isn't there!");
    add(versionShit);
    poggerDetails = noticeText(5, 34, "Replay Details - \nnone");
    // Why a replay cannot be played can run long: it wraps inside the screen.
    poggerDetails->setFieldWidth(flx::G::width - 2 * poggerDetails->x);
    add(poggerDetails);

    // A change of 0 keeps the selection but fills in the details and dims the other rows, so the
    // rows and poggerDetails must exist by now.
    changeSelection(0);

    MusicBeatState::create();
}

void LoadReplayState::update(double elapsed) {
    MusicBeatState::update(elapsed);

    if (controls()->BACK()) flx::G::switchState(flx::make<OptionsMenu>());
    if (controls()->UP_P()) changeSelection(-1);
    if (controls()->DOWN_P()) changeSelection(1);
    // The placeholder row cannot be played: without this test playSelected would index an empty
    // vector.
    if (controls()->ACCEPT() && !actualNames.empty()) playSelected();
}

void LoadReplayState::playSelected() {
    const std::string& name = actualNames[std::size_t(curSelected)];
    FLX_TRACE("loading {}", name);
    const auto rep = Replay::LoadReplay(name);
    // An unreadable recording ends here with its reason on screen, before any PlayState field is
    // touched.
    if (rep->readError) {
        poggerDetails->setText("This replay cannot be played:\n" + *rep->readError);
        return;
    }
    // The chart is asked for in lower case: "Fresh" on difficulty 2 loads "fresh-hard" of "fresh".
    const std::string song = CoolUtil::lowerCase(rep->replay.songName);
    const int diff = rep->replay.songDiff;
    // The chart first: one that cannot be read leaves the selection as it was and the list usable.
    std::shared_ptr<SongData> chart;
    try {
        chart = std::make_shared<SongData>(Song::loadFromJson(Highscore::formatSong(song, diff), song));
    } catch (const std::exception& error) {
        poggerDetails->setText(error.what());
        return;
    }
    // Both the recording and the chart are loaded at this point, so PlayState does not end up with
    // one and not the other. The fields must be set before the PlayState below is made and
    // entered.
    PlayState::rep = rep;
    PlayState::loadRep = true;
    PlayState::SONG = chart;
    PlayState::isStoryMode = false;
    PlayState::storyDifficulty = diff;
    PlayState::storyWeek = getWeekNumbFromSong(rep->replay.songName);
    LoadingState::loadAndSwitchState(flx::make<PlayState>(), false);
}

void LoadReplayState::changeSelection(int change) {
    flx::G::sound->play(Paths::sound("scrollMenu"), 0.4);

    const int count = int(grpControls->length());
    curSelected += change;
    // The selection wraps at both ends: with three rows, up from 0 gives -1 and then 2, and down
    // from 2 gives 3 and then 0.
    if (curSelected < 0) curSelected = count - 1;
    if (curSelected >= count) curSelected = 0;

    // With no replay there is nothing to read: the details are the default record's.
    const auto rep = actualNames.empty() ? std::make_shared<Replay>("")
                                         : Replay::LoadReplay(actualNames[std::size_t(curSelected)]);
    // A value the file lacks shows as "null".
    poggerDetails->setText("Replay Details - \nDate Created: " + rep->replay.timestamp.value_or("null") + "\nSong: " +
                           rep->replay.songName + "\nReplay Version: " +
                           (rep->replay.replayGameVer != Replay::version ? "OUTDATED" : "Latest"));

    for (int j = 0; j < count; ++j) {
        const flx::Ref<Alphabet>& row = grpControls->members[std::size_t(j)];
        // targetY is the distance from the selected row: with row 2 of four selected the rows get
        // -2, -1, 0 and 1, and only the one at 0 is fully opaque.
        row->targetY = j - curSelected;
        row->setAlpha(row->targetY == 0 ? 1 : 0.6);
    }
}

void LoadReplayState::addSong(const std::string& songName, int weekNum, const std::string& songCharacter) {
    songs.push_back({songName, weekNum, songCharacter});
}

// Pairs songs with characters by position. One name serves the whole week, and a missing or empty
// list means "bf" for every song.
void LoadReplayState::addWeek(const std::vector<std::string>& weekSongs, int weekNum,
                              const std::optional<std::vector<std::string>>& songCharacters) {
    const std::vector<std::string> characters =
        songCharacters && !songCharacters->empty() ? *songCharacters : std::vector<std::string>{"bf"};
    std::size_t num = 0;
    for (const std::string& song : weekSongs) {
        // The min keeps the index inside a list shorter than the songs, whose last name then
        // repeats: two names for three songs give the first, the second and the second again.
        addSong(song, weekNum, characters[std::min(num, characters.size() - 1)]);
        if (characters.size() > 1) ++num;
    }
}

// A name that matches no entry gives 0, the same number as Tutorial's week, so the result does not
// tell the two apart. The loop runs to the end, so if a song were listed twice, the later week
// would count.
int LoadReplayState::getWeekNumbFromSong(const std::string& songName) const {
    int week = 0;
    for (const SongMetadata& entry : songs) {
        if (CoolUtil::lowerCase(entry.songName) == songName) week = entry.week;
    }
    return week;
}
