/*
 * Runs save slots against real files in a temporary folder. A slot's data lives in memory, shared
 * by the Save objects bound to it, and reaches disk on a flush; forgetSlots() drops that memory,
 * which lets one process play the part of several runs. The tests follow data through bind,
 * change, flush, forget and bind again, and look at the folder in between for file modes, files
 * moved aside and leftovers. One test kills a forked child in the middle of its flushes.
 */
#include "flx/platform/FileSystem.hpp"
#include "flx/platform/Trace.hpp"
#include "flx/save/Save.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

// Gives each test its own data folder and an empty set of slots, and collects trace lines. Slots
// and folder are process-wide state, so TearDown has to put both back.
class SaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep tests running at the same time out of each other's folder.
        folder = fs::temp_directory_path() /
                 ("flx-save-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        flx::Save::setDataFolder(folder.string());
        flx::Save::forgetSlots();
        flx::Trace::setSink([this](const std::string& line) { traces.push_back(line); });
    }
    void TearDown() override {
        // The sink captures this, so it must be gone before the fixture is destroyed.
        flx::Trace::setSink({});
        flx::Save::forgetSlots();
        flx::Save::setDataFolder("");
        fs::remove_all(folder);
    }
    fs::path slotFile() const { return folder / "marlowick" / "zintra.json"; }
    // The slot's folder must exist, since directory_iterator throws otherwise. The order of the
    // result is unspecified.
    std::vector<fs::path> asideFiles() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(slotFile().parent_path())) {
            if (entry.path().filename().string().starts_with("zintra.json.unreadable-")) files.push_back(entry.path());
        }
        return files;
    }
    void writeSlotFile(const std::string& text) const {
        fs::create_directories(slotFile().parent_path());
        flx::FileSystem::writeText(slotFile().string(), text);
    }

    fs::path folder;
    std::vector<std::string> traces;
};

TEST_F(SaveTest, RoundTripAcrossBindsAndRuns) {
    flx::Save save;
    ASSERT_TRUE(save.bind("zintra", "marlowick"));
    EXPECT_EQ(save.filePath(), slotFile().string());
    save.data()["downscroll"] = true;
    save.data()["offset"] = 12.5;
    save.data()["songScores"] = {{"Bopeebo-hard", 5000}};
    // A string that itself holds JSON must come back as a string, not as a parsed object.
    save.data()["autosave"] = "{\"song\":{}}";

    // Another slot in between, then a rebind: the unflushed writes are still there.
    flx::Save engine;
    ASSERT_TRUE(engine.bindEngineSlot("marlowick"));
    engine.data()["volume"] = 0.5;
    save.bind("zintra", "marlowick");
    EXPECT_EQ(save.getBool("downscroll"), true);
    EXPECT_TRUE(engine.isMissing("downscroll"));

    ASSERT_TRUE(save.flush());
    struct stat info {};
    ASSERT_EQ(stat(slotFile().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // The next run reads the file.
    flx::Save::forgetSlots();
    // With the slots forgotten, what this object sees can come only from the file.
    flx::Save next;
    next.bind("zintra", "marlowick");
    EXPECT_EQ(next.getBool("downscroll"), true);
    EXPECT_EQ(next.getNumber("offset"), 12.5);
    EXPECT_EQ(next.getString("autosave"), "{\"song\":{}}");
    EXPECT_EQ(next.data()["songScores"]["Bopeebo-hard"], 5000);
    // The engine slot was never flushed in that run.
    flx::Save nextEngine;
    // flush() wrote its own slot only, and forgetSlots() dropped the engine's volume without
    // writing it.
    nextEngine.bindEngineSlot("marlowick");
    EXPECT_TRUE(nextEngine.isMissing("volume"));
}

TEST_F(SaveTest, UnreadableFilesAreMovedAsideAndWrongTypesReadAsMissing) {
    struct Case {
        const char* name;
        std::string text;
        // Whether the text parses to a JSON object. An array or a number is valid JSON but still
        // counts as unreadable; wrong types inside an object do not.
        bool readable;
    };
    // The binary case gives its length of 4 because its first byte is zero, which would otherwise
    // end the string at once.
    const std::vector<Case> cases = {
        {"empty", "", false},
        {"truncated", "{\"fps\": tr", false},
        {"not json", "hello", false},
        {"binary", std::string("\0\xff\x01{", 4), false},
        {"an array", "[1, 2]", false},
        {"a number", "42", false},
        {"too deep", std::string(100000, '['), false},
        {"wrong types", R"({"fps": "yes", "offset": true, "autosave": 3, "downscroll": null})", true},
    };
    for (const Case& c : cases) {
        // Without this the bind below would find the previous case's slot in memory and not read
        // the new file.
        flx::Save::forgetSlots();
        fs::remove_all(folder);
        traces.clear();
        writeSlotFile(c.text);
        flx::Save save;
        save.bind("zintra", "marlowick");
        EXPECT_EQ(save.getBool("fps"), std::nullopt) << c.name;
        EXPECT_EQ(save.getNumber("offset"), std::nullopt) << c.name;
        EXPECT_EQ(save.getString("autosave"), std::nullopt) << c.name;
        EXPECT_TRUE(save.isMissing("downscroll")) << c.name;
        // The wrong-typed values stay in the data as read.
        EXPECT_EQ(save.data().contains("fps"), c.readable) << c.name;
        EXPECT_EQ(fs::exists(slotFile()), c.readable) << c.name;

        // The slot must stay usable after a bad file: this flush creates a fresh one, or keeps the
        // wrong-typed values beside the new key.
        save.data()["fpsCap"] = 120;
        ASSERT_TRUE(save.flush()) << c.name;
        flx::Save::forgetSlots();
        flx::Save again;
        again.bind("zintra", "marlowick");
        EXPECT_EQ(again.getNumber("fpsCap"), 120) << c.name;
        EXPECT_EQ(again.data().contains("fps"), c.readable) << c.name;

        // The player's file is still there, whole, under a name that says why.
        const auto aside = asideFiles();
        if (c.readable) {
            EXPECT_TRUE(aside.empty()) << c.name;
            EXPECT_TRUE(traces.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(aside.size(), 1u) << c.name;
        const std::string name = aside[0].filename().string();
        // What follows the prefix is a stamp such as 20240501-120000: 15 characters, 14 of them
        // digits, with the hyphen at index 8.
        const std::string stamp = name.substr(std::string_view("zintra.json.unreadable-").size());
        EXPECT_TRUE(stamp.size() == 15 && stamp[8] == '-' &&
                    std::count_if(stamp.begin(), stamp.end(), [](char d) { return d >= '0' && d <= '9'; }) == 14)
            << name;
        EXPECT_EQ(flx::FileSystem::readText(aside[0].string()), c.text) << c.name;
        ASSERT_EQ(traces.size(), 1u) << c.name;
        EXPECT_NE(traces[0].find(aside[0].string()), std::string::npos) << traces[0];
    }

    // A second unreadable file in the same second keeps the first one aside too.
    writeSlotFile("bad one");
    flx::Save::forgetSlots();
    flx::Save().bind("zintra", "marlowick");
    writeSlotFile("bad two");
    flx::Save::forgetSlots();
    flx::Save().bind("zintra", "marlowick");
    std::vector<std::string> texts;
    for (const fs::path& file : asideFiles()) texts.push_back(flx::FileSystem::readText(file.string()).value_or(""));
    // Sorted because the folder is listed in no fixed order.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"bad one", "bad two"}));
}

TEST_F(SaveTest, FlushWritesOnlyWhenChangedAndEraseRemoves) {
    flx::Save save;
    save.bind("zintra", "marlowick");
    EXPECT_TRUE(save.flush());
    EXPECT_FALSE(fs::exists(slotFile())) << "an empty new slot needs no file";

    save.data()["fpsCap"] = 120;
    ASSERT_TRUE(save.flush());
    ASSERT_TRUE(fs::exists(slotFile()));
    // With the file gone behind its back, an unchanged slot is not written again.
    fs::remove(slotFile());
    EXPECT_TRUE(save.flush());
    EXPECT_FALSE(fs::exists(slotFile()));
    // A different value marks the slot as changed, so this flush brings the file back.
    save.data()["fpsCap"] = 144;
    save.flush();
    EXPECT_TRUE(fs::exists(slotFile()));

    // Erasing clears the data in memory as well as the file, so a later flush cannot bring the old
    // value back.
    EXPECT_TRUE(save.erase());
    EXPECT_FALSE(fs::exists(slotFile()));
    EXPECT_TRUE(save.isMissing("fpsCap"));

    // The exit flush writes every slot bound in the run.
    save.data()["fps"] = true;
    flx::Save engine;
    engine.bindEngineSlot("marlowick");
    engine.data()["mute"] = true;
    flx::Save::flushAll();
    EXPECT_TRUE(fs::exists(slotFile()));
    EXPECT_TRUE(fs::exists(folder / "marlowick" / "flx.json"));
}

TEST_F(SaveTest, FileStaysWholeWhenTheProcessIsKilledDuringFlushes) {
    const std::string big(200000, 'x');
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // The child inherits the data folder set in SetUp and so writes the same slot file. It never
    // leaves its loop, so it never reaches TearDown, which would delete the folder.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        flx::Save save;
        save.bind("zintra", "marlowick");
        for (int n = 1;; ++n) {
            // The changing number makes every round a real write; the big string makes each write
            // long, so the kill is likelier to land inside one.
            save.data()["n"] = n;
            save.data()["autosave"] = big;
            save.flush();
            // Sent after the first flush has returned, so the parent kills only once a whole
            // version exists.
            if (n == 1) (void)!write(ready[1], "1", 1);
        }
    }
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone; the bind below must not meet a writer still at work.
    waitpid(child, &status, 0);

    // The slot file is one whole version, and a temporary file left by the kill is gone.
    flx::Save save;
    save.bind("zintra", "marlowick");
    for (const auto& entry : fs::directory_iterator(slotFile().parent_path()))
        EXPECT_EQ(entry.path(), slotFile());
    // Which version survived depends on timing, but the first was complete before the signal, so n
    // is at least 1.
    EXPECT_GE(save.getNumber("n").value_or(0), 1);
    EXPECT_EQ(save.getString("autosave"), big);
    // The stored n is at least 1, so 0 is a change and the flush has to write.
    save.data()["n"] = 0;
    EXPECT_TRUE(save.flush());
}

TEST_F(SaveTest, BindRemovesOnlyLeftoversOfUnfinishedWritesAndTheFolderIsUserOnly) {
    // Leftovers end in exactly six characters after a slot file's name, and binding one slot
    // clears those of the engine slot too. The kept names each miss the pattern: another marker,
    // no .json name, seven characters, or nothing before the marker.
    const std::vector<std::string> leftovers = {"zintra.json.unfinished-a1B2c3", "flx.json.unfinished-XyZ789"};
    const std::vector<std::string> kept = {"zintra.json.unreadable-20240501-120000", "notes.unfinished-abc",
                                           "zintra.json.unfinished-abcdefg", ".unfinished-abcdef"};
    writeSlotFile("{\"fps\": true}");
    for (const auto& name : leftovers) flx::FileSystem::writeText((slotFile().parent_path() / name).string(), "{");
    for (const auto& name : kept) flx::FileSystem::writeText((slotFile().parent_path() / name).string(), "mine");
    flx::Save save;
    save.bind("zintra", "marlowick");
    EXPECT_EQ(save.getBool("fps"), true);
    for (const auto& name : leftovers) EXPECT_FALSE(fs::exists(slotFile().parent_path() / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(fs::exists(slotFile().parent_path() / name)) << name;
    // One trace line for each file removed, and none for the files kept.
    EXPECT_EQ(traces.size(), leftovers.size());

    // A folder the slot creates is the user's only; one that exists keeps its mode.
    fs::remove_all(folder);
    fs::create_directories(folder);
    // All for owner and group plus read for others is 0774, the mode expected unchanged at the
    // end.
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_all | fs::perms::others_read);
    flx::Save::forgetSlots();
    save.bind("zintra", "marlowick");
    save.data()["fps"] = false;
    ASSERT_TRUE(save.flush());
    struct stat info {};
    ASSERT_EQ(stat(slotFile().parent_path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0774u);
}
