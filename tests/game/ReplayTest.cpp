/*
 * Saves replays to disk and loads them back, checking the file name, the stored record, the file
 * mode and the behaviour on failure. Each test runs in a temporary working folder, because Replay
 * works with paths relative to the current one. The song and difficulty of a saved replay come
 * from PlayState's statics, so a test sets those before SaveReplay(). Trace output is collected in
 * traces_, where traced() looks for the expected messages.
 */
#include "PlayState.hpp"
#include "Replay.hpp"
#include "Song.hpp"

#include "flx/platform/FileSystem.hpp"
#include "flx/platform/Trace.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// "d" in the pattern stands for any digit; every other character stands for itself.
bool matchesShape(const std::string& text, const std::string& pattern) {
    // Equal lengths are settled first, so the loop can index both strings with one counter.
    if (text.size() != pattern.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // std::isdigit is undefined for negative values other than EOF, and a plain char may be
        // negative, hence the cast. A literal "d" cannot be asked for in a pattern, as it matches
        // digits only.
        const bool ok = pattern[i] == 'd' ? std::isdigit(static_cast<unsigned char>(text[i])) != 0 : text[i] == pattern[i];
        if (!ok) return false;
    }
    return true;
}

// Runs in a working folder of its own that holds "assets/replays/".
class ReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        folder_ = std::filesystem::temp_directory_path() / ("morv-replays-" + std::to_string(getpid()));
        // A run that was killed may have left a folder under the same process id, and its files
        // would upset the counts the tests make.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "assets/replays");
        std::filesystem::current_path(folder_);
        flx::Trace::setSink([this](const std::string& line) { traces_.push_back(line); });
    }

    void TearDown() override {
        // The sink captures this fixture, so it is taken off before the fixture is destroyed.
        flx::Trace::setSink({});
        // The old working folder is restored before the temporary one is deleted, so the process
        // is not left standing in a folder that no longer exists.
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
        PlayState::SONG.reset();
        PlayState::storyDifficulty = 1;
    }

    // directory_iterator gives no fixed order, so a test that expects more than one file has to
    // sort the result.
    std::vector<std::string> replayFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_ / "assets/replays"))
            names.push_back(entry.path().filename().string());
        return names;
    }

    bool traced(const std::string& text) const {
        for (const std::string& line : traces_)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    // The name is pasted into the JSON text unescaped, so it must hold no quotes or backslashes.
    static void setChart(const std::string& song) {
        PlayState::SONG = std::make_shared<SongData>(
            Song::parseJSONshit(R"({"song":{"song":")" + song + R"(","bpm":100,"speed":1,"notes":[]}})"));
    }

    std::filesystem::path previous_;
    std::filesystem::path folder_;
    std::vector<std::string> traces_;
};

}  // namespace

TEST_F(ReplayTest, SavedReplayReadsBackWithTheSameRecord) {
    setChart("Bopeebo");
    PlayState::storyDifficulty = 2;
    Replay recording("na");
    recording.replay.keyPresses = {{-120.5, "up"}, {1000.125, "left"}};
    recording.replay.keyReleases = {{1100, "left"}};
    recording.SaveReplay();

    const auto files = replayFiles();
    ASSERT_EQ(files.size(), 1u);
    // The file name keeps the capitals of "Bopeebo", while the record inside holds "bopeebo".
    EXPECT_TRUE(matchesShape(files[0], "replay-Bopeebo-time" + std::string(13, 'd') + ".vornReplay")) << files[0];

    const auto raw = nlohmann::json::parse(*flx::FileSystem::readText("assets/replays/" + files[0]));
    EXPECT_EQ(raw.size(), 6u);
    EXPECT_TRUE(raw["songDiff"].is_number_integer());
    // The song name is taken from the chart for the file alone; the object in memory still has its
    // default.
    EXPECT_EQ(recording.replay.songName, "Tutorial") << "saving leaves the record alone";

    auto loaded = Replay::LoadReplay(files[0]);
    EXPECT_EQ(loaded->path, files[0]);
    EXPECT_EQ(loaded->replay.songName, "bopeebo");
    EXPECT_EQ(loaded->replay.songDiff, 2);
    EXPECT_EQ(loaded->replay.replayGameVer, Replay::version);
    EXPECT_TRUE(matchesShape(loaded->replay.timestamp.value_or(""), "dddd-dd-dd dd:dd:dd"));
    ASSERT_EQ(loaded->replay.keyPresses.size(), 2u);
    EXPECT_EQ(loaded->replay.keyPresses[0].time, -120.5);
    EXPECT_EQ(loaded->replay.keyPresses[1].key, "left");
    ASSERT_EQ(loaded->replay.keyReleases.size(), 1u);
    EXPECT_EQ(loaded->replay.keyReleases[0].time, 1100);
    // traced() searches one trace message at a time, so this text with its line breaks has to
    // arrive as a single message.
    EXPECT_TRUE(traced("basic replay data:\nSong Name: bopeebo\nSong Diff: 2\nKeys Length: 2"));
}

TEST_F(ReplayTest, SongNameIsMadeOneSafeFileName) {
    setChart("../up/and:away");
    Replay("na").SaveReplay();
    const auto files = replayFiles();
    ASSERT_EQ(files.size(), 1u);
    // Two dots and a slash become three underscores, and the later slash and colon one each. The
    // record inside keeps the name unchanged, as the next check shows.
    EXPECT_TRUE(files[0].starts_with("replay-___up_and_away-time")) << files[0];
    EXPECT_EQ(Replay::LoadReplay(files[0])->replay.songName, "../up/and:away");
}

TEST_F(ReplayTest, OffsetTestIsFiledUnderTheChartPlayed) {
    setChart("Tutorial");
    PlayState::storyDifficulty = 0;
    PlayState::offsetTesting = true;
    Replay("na").SaveReplay();
    // TearDown() does not restore this flag, so it is cleared here, ahead of the assertion that
    // could leave the test early.
    PlayState::offsetTesting = false;
    const auto files = replayFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(Replay::LoadReplay(files[0])->replay.songDiff, 1);
}

TEST_F(ReplayTest, ReplayIsWrittenUserOnlyAndLeftoversOfKilledWritesGo) {
    setChart("Bopeebo");
    // Saving removes the file with the ".unfinished-" suffix but must leave the finished replay
    // next to it. That one and the new replay make the two files expected below.
    flx::FileSystem::writeText("assets/replays/replay-Bopeebo-time1.vornReplay.unfinished-Ab12Cd", "{\"song");
    flx::FileSystem::writeText("assets/replays/replay-Bopeebo-time1.vornReplay", "{}");
    Replay("na").SaveReplay();
    auto files = replayFiles();
    // A dot sorts before the digits, so "time1.vornReplay" comes ahead of the new file with its
    // longer number, and files[1] is the one just written.
    std::sort(files.begin(), files.end());
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0], "replay-Bopeebo-time1.vornReplay");
    // The word struct is needed because stat is also the name of the function called below.
    struct stat info {};
    ASSERT_EQ(stat(("assets/replays/" + files[1]).c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also carries. What remains is read and write
    // for the owner and nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600u) << files[1];
}

TEST_F(ReplayTest, UnwritableReplayIsTracedAndTheCallerGoesOn) {
    setChart("Bopeebo");
    // With its folder gone the file cannot be created, which makes the save fail.
    std::filesystem::remove_all(folder_ / "assets/replays");
    EXPECT_NO_THROW(Replay("na").SaveReplay());
    EXPECT_TRUE(traced("replay not saved"));
}

// A file that is not a replay keeps the default record and says why.
TEST_F(ReplayTest, UnreadableFilesKeepTheDefaults) {
    flx::FileSystem::writeText("assets/replays/text.vornReplay", "not json");
    // The text breaks off inside a key after a complete songName. That name must not reach the
    // record, which stays wholly at its defaults.
    flx::FileSystem::writeText("assets/replays/cut.vornReplay", R"({"songName":"milf","keyPresses":[{"time")");
    flx::FileSystem::writeText("assets/replays/list.vornReplay", "[1, 2]");
    flx::FileSystem::writeText("assets/replays/empty.vornReplay", "{}");
    // Valid JSON, but each field has the wrong type: a number for the name, a string for the
    // difficulty and an object for the list.
    flx::FileSystem::writeText("assets/replays/wrong.vornReplay", R"({"songName":5,"songDiff":"hard","keyPresses":{}})");
    // This one would load well if it were reached: two levels above "assets/replays/" is the
    // test's own folder. The song name "outside" would show that it had been read.
    flx::FileSystem::writeText("outside.vornReplay", R"({"songName":"outside"})");
    for (const std::string name : {"missing.vornReplay", "text.vornReplay", "cut.vornReplay", "list.vornReplay",
                                   "empty.vornReplay", "wrong.vornReplay", "../../outside.vornReplay", ""}) {
        SCOPED_TRACE(name);
        // Messages of the name before would otherwise satisfy the checks for this one.
        traces_.clear();
        auto loaded = Replay::LoadReplay(name);
        EXPECT_EQ(loaded->replay.songName, "Tutorial");
        EXPECT_EQ(loaded->replay.songDiff, 1);
        EXPECT_EQ(loaded->replay.replayGameVer, Replay::version);
        EXPECT_TRUE(loaded->replay.keyPresses.empty());
        EXPECT_TRUE(loaded->replay.keyReleases.empty());
        EXPECT_TRUE(traced("loading " + flx::FileSystem::workingDirectory() + "assets/replays/" + name + " replay..."));
        EXPECT_TRUE(traced("failed!\n"));
        EXPECT_TRUE(loaded->readError);
    }
}
