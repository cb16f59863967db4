/*
 * Lists the songs, previews the selected one and starts it at the chosen difficulty. create reads
 * the song list and builds one row and one icon per entry, so songs, grpSongs and iconArray share
 * their indices. update turns key presses into changeSelection and changeDiff, which keep
 * curSelected and curDifficulty in range and fetch the score that the display then runs towards.
 * Accepting loads the chart, fills in PlayState's static fields and switches state.
 */
#include "FreeplayState.hpp"

#include "CoolUtil.hpp"
#include "Discord.hpp"
#include "Highscore.hpp"
#include "LoadingState.hpp"
#include "MainMenuState.hpp"
#include "Paths.hpp"
#include "PlayState.hpp"
#include "Song.hpp"

#include "flx/core/G.hpp"
#include "flx/display/Sprite.hpp"
#include "flx/platform/Trace.hpp"
#include "flx/util/Haxe.hpp"

#include <cmath>
#include <exception>
#include <memory>

// Reads "name:character:week", so "bopeebo:dad:1" gives week 1 and the icon "dad". A missing or
// unreadable week counts as 0, a missing character stays empty, and fields past the third are
// ignored. Even an empty line yields one field, so fields[0] exists.
SongMetadata FreeplayState::fromListLine(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        std::size_t colon = line.find(':', start);
        fields.push_back(line.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    int week = fields.size() > 2 ? flx::Haxe::parseInt(fields[2]).value_or(0) : 0;
    return SongMetadata(fields[0], week, fields.size() > 1 ? fields[1] : "");
}

void FreeplayState::create() {
    const int W = flx::G::width;
    for (const std::string& line : CoolUtil::coolTextFile(Paths::txt("freeplaySonglist"))) {
        songs.push_back(fromListLine(line));
    }

    DiscordClient::changePresence("In the Menus", std::nullopt);

    add(flx::make<flx::Sprite>(0, 0, Paths::image("menuBGBlue")));

    grpSongs = flx::make<flx::Group<Alphabet>>();
    add(grpSongs);

    for (std::size_t i = 0; i < songs.size(); ++i) {
        auto songText = flx::make<Alphabet>(0, 30 + 70 * double(i), songs[i].songName, true, false);
        songText->isMenuItem = true;
        songText->targetY = double(i);
        grpSongs->add(songText);

        // A list line without a character leaves the icon its own default.
        const std::string& character = songs[i].songCharacter;
        auto icon = character.empty() ? flx::make<HealthIcon>() : flx::make<HealthIcon>(character);
        icon->sprTracker = songText;
        iconArray.push_back(icon);
        add(icon);
    }

    scoreText = flx::make<flx::Text>(W * 0.7, 5, 0, "", 32);
    scoreText->setFormat(Paths::font("vcr.ttf"), 32, flx::Color::WHITE, flx::TextAlign::RIGHT);

    // Takes its place from scoreText, which is why the text is created first but added to the
    // state later, to be drawn over this panel.
    auto scoreBG = flx::make<flx::Sprite>(scoreText->x - 6, 0);
    scoreBG->makeGraphic(int(W * 0.35), 66, flx::Color::BLACK);
    scoreBG->setAlpha(0.6);
    add(scoreBG);

    diffText = flx::make<flx::Text>(scoreText->x, scoreText->y + 36, 0, "", 24);
    diffText->setFont(scoreText->font());
    add(diffText);
    add(scoreText);

    chartError = flx::make<ErrorBanner>();
    add(chartError);

    // These fill in the first score, the highlight and the difficulty name. They need the rows,
    // the icons and diffText, so they come after all of those are built.
    changeSelection();
    changeDiff();

    MusicBeatState::create();
}

void FreeplayState::update(double elapsed) {
    MusicBeatState::update(elapsed);
    const auto& controls = this->controls();

    // changeSelection starts each preview at volume 0; this raises it by 0.5 a second, reaching
    // 0.7 after about 1.4 seconds.
    if (auto& music = flx::G::sound->music; music && music->volume() < 0.7) {
        music->setVolume(music->volume() + 0.5 * elapsed);
    }

    // Covers 40% of the gap each frame: from 0 towards 1000 it shows 400, then 640, then 784.
    // Rounding down would stall just short of a higher score (998 stays 998), so a gap of 10 or
    // less is closed at once.
    lerpScore = flx::Haxe::floor(lerpScore + (intendedScore - lerpScore) * 0.4);
    if (std::abs(lerpScore - intendedScore) <= 10) lerpScore = intendedScore;
    scoreText->setText("PERSONAL BEST:" + std::to_string(lerpScore));

    if (controls->UP_P()) changeSelection(-1);
    if (controls->DOWN_P()) changeSelection(1);
    if (controls->LEFT_P()) changeDiff(-1);
    if (controls->RIGHT_P()) changeDiff(1);

    if (controls->BACK()) flx::G::switchState(flx::make<MainMenuState>());

    if (controls->ACCEPT() && !songs.empty()) {
        const SongMetadata& entry = songs[std::size_t(curSelected)];
        const std::string folder = CoolUtil::lowerCase(entry.songName);
        const std::string poop = Highscore::formatSong(folder, curDifficulty);
        FLX_TRACE("{}", poop);
        // The chart is read first, so a song that cannot start leaves the selection alone.
        try {
            // The assignment happens only after loading succeeds, so a chart that throws leaves
            // the previous PlayState::SONG in place.
            PlayState::SONG = std::make_shared<SongData>(Song::loadFromJson(poop, folder));
        } catch (const std::exception& error) {
            chartError->show(error.what());
            return;
        }
        PlayState::isStoryMode = false;
        PlayState::storyDifficulty = curDifficulty;
        PlayState::storyWeek = entry.week;
        FLX_TRACE("CUR WEEK{}", entry.week);
        LoadingState::loadAndSwitchState(flx::make<PlayState>(), false);
    }
}

void FreeplayState::changeSelection(int change) {
    flx::G::sound->play(Paths::sound("scrollMenu"), 0.4);
    // With no songs there is nothing to index, so only the scroll sound plays.
    if (songs.empty()) return;

    const int count = int(songs.size());
    curSelected += change;
    // Wraps at both ends: with three songs, moving up from 0 lands on 2, and moving down from 2
    // lands on 0.
    if (curSelected < 0) curSelected = count - 1;
    if (curSelected >= count) curSelected = 0;

    const SongMetadata& entry = songs[std::size_t(curSelected)];
    intendedScore = Highscore::getScore(entry.songName, curDifficulty);
    // Streamed: only the headers are read here, so moving through the list does not stall.
    flx::G::sound->playMusic(Paths::inst(entry.songName), 0);

    for (const auto& icon : iconArray) icon->setAlpha(0.6);
    iconArray[std::size_t(curSelected)]->setAlpha(1);

    for (std::size_t i = 0; i < grpSongs->members.size(); ++i) {
        Alphabet& row = *grpSongs->members[i];
        // The row's distance from the selection: with curSelected at 2, row 0 gets -2 and row 2
        // gets 0, which also marks the one drawn at full alpha.
        row.targetY = double(int(i) - curSelected);
        row.setAlpha(row.targetY == 0 ? 1 : 0.6);
    }
}

void FreeplayState::changeDiff(int change) {
    curDifficulty += change;
    // Wraps within 0 to 2, the indices of difficultyArray. Scores are kept per difficulty, so the
    // intended score is fetched again for the same song.
    if (curDifficulty < 0) curDifficulty = 2;
    if (curDifficulty > 2) curDifficulty = 0;
    if (!songs.empty()) intendedScore = Highscore::getScore(songs[std::size_t(curSelected)].songName, curDifficulty);
    diffText->setText(CoolUtil::difficultyArray[std::size_t(curDifficulty)]);
}

// Adds only the entry, not a row or an icon. create builds those from the list, and
// changeSelection indexes the icons by song, so entries have to be in place before create runs.
void FreeplayState::addSong(const std::string& songName, int weekNum, const std::string& songCharacter) {
    songs.emplace_back(songName, weekNum, songCharacter);
}

void FreeplayState::addWeek(const std::vector<std::string>& songs, int weekNum,
                            const std::vector<std::string>& songCharacters) {
    std::size_t num = 0;
    for (const std::string& song : songs) {
        // Past the end of the characters the icon takes its default.
        addSong(song, weekNum, num < songCharacters.size() ? songCharacters[num] : "");
        // A single character is shared by the whole week, as num then stays 0. Otherwise they pair
        // up in order: with two characters and three songs, the third song gets none.
        if (songCharacters.size() != 1) ++num;
    }
}
