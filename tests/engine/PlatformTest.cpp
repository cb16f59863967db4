/*
 * Checks the parts that touch the system: page addresses, the main thread's task queue, files, the
 * save dialog and running programs. The PlatformFiles fixture moves each test into a temporary
 * folder and cuts PATH down to that folder's bin, where small shell scripts play the desktop's
 * programs. A save ends with an event that reaches its callbacks when the main queue is drained,
 * so the tests drain it while they wait.
 */
#include "flx/core/Ref.hpp"
#include "flx/platform/Browser.hpp"
#include "flx/platform/FileReference.hpp"
#include "flx/platform/FileSystem.hpp"
#include "flx/platform/MainQueue.hpp"
#include "flx/platform/Process.hpp"
#include "flx/platform/Trace.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;
using flx::FileSystem;

TEST(Browser, OnlyHttpAndHttpsPagesAfterTheSchemeIsAdded) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"example.com", "http://example.com"},
        {"www.example.com/store?x=1", "http://www.example.com/store?x=1"},
        {"localhost:8080/page", "http://localhost:8080/page"},
        {"http://example.com", "http://example.com"},
        {"https://example.com/a#b", "https://example.com/a#b"},
        {"HTTPS://Example.com", "HTTPS://Example.com"},
        {"ftp://example.com", std::nullopt},
        {"file:///etc/passwd", std::nullopt},
        {"javascript:alert(1)", std::nullopt},
        {"mailto:someone@example.com", std::nullopt},
        {"http:example.com", std::nullopt},
        {"https://", std::nullopt},
        {"", std::nullopt},
        {"http://example.com/a b", std::nullopt},
        {"example.com\n--help", std::nullopt},
    };
    for (const auto& [url, expected] : cases)
        EXPECT_EQ(flx::Browser::pageAddress(url), expected) << url;
}

TEST(MainQueue, RunsPostedTasksInOrderOnTheDrainingThread) {
    std::vector<int> seen;
    std::thread worker([&] {
        flx::MainQueue::post([&] { seen.push_back(1); });
        flx::MainQueue::post([&] {
            seen.push_back(2);
            flx::MainQueue::post([&] { seen.push_back(3); });
        });
    });
    // Joining first makes sure that both tasks are posted, and the empty list then shows that
    // posting ran neither of them.
    worker.join();
    EXPECT_TRUE(seen.empty());
    flx::MainQueue::drain();
    // Task 3 was posted by task 2 during this drain and waits for the next, so a task that keeps
    // posting can't hold a drain forever.
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    flx::MainQueue::drain();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(flx::MainQueue::pending(), 0u);
}

// Gives each test its own working folder and a PATH with nothing in it but what the test installs,
// so a chooser or browser of the real desktop is never found.
class PlatformFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep runs at the same time out of each other's
        // folders.
        folder = fs::temp_directory_path() /
                 ("flx-platform-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder / "bin");
        oldCwd = fs::current_path();
        fs::current_path(folder);
        const char* path = std::getenv("PATH");
        oldPath = path ? path : "";
        // PATH belongs to the whole process, which is why the old value is kept and put back in
        // TearDown.
        setenv("PATH", (folder / "bin").c_str(), 1);
        flx::Trace::setSink([](const std::string&) {});
    }
    void TearDown() override {
        flx::Trace::setSink({});
        setenv("PATH", oldPath.c_str(), 1);
        // The working folder has to be left before it is deleted, or the process would stand in a
        // folder that no longer exists.
        fs::current_path(oldCwd);
        fs::remove_all(folder);
    }
    // A stand-in for the desktop's file chooser.
    void fakeChooser(const std::string& name, const std::string& body) {
        std::string file = (folder / "bin" / name).string();
        // The script sets a PATH of its own, because the one it inherits holds only the test's bin
        // and commands such as sleep would be missing.
        FileSystem::writeText(file, "#!/bin/sh\nPATH=/usr/bin:/bin\n" + body + "\n");
        fs::permissions(file, fs::perms::owner_all);
    }
    // Drains the main queue until the reference has had its event.
    std::string saveAndWait(const flx::Ref<flx::FileReference>& file, const std::string& text,
                            const std::string& name) {
        std::string event;
        file->onComplete = [&] { event = "complete"; };
        file->onCancel = [&] { event = "cancel"; };
        file->onIOError = [&] { event = "ioError"; };
        // save() returns false when it doesn't start, and then there is no event to wait for.
        if (!file->save(text, name)) return "refused";
        waitFor(file);
        flx::MainQueue::drain();
        return event;
    }
    void waitFor(const flx::Ref<flx::FileReference>& file) {
        // A save that never ends fails the test after a minute and doesn't hang it.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (file->saving() && std::chrono::steady_clock::now() < deadline) {
            flx::MainQueue::drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    fs::path folder;
    fs::path oldCwd;
    std::string oldPath;
};

TEST_F(PlatformFiles, FilesAndFolders) {
    EXPECT_EQ(FileSystem::workingDirectory(), folder.string() + "/");
    // The parent folder is created along with it.
    FileSystem::createDirectory("replays/old");
    EXPECT_TRUE(FileSystem::isDirectory("replays/old"));
    FileSystem::writeText("replays/b.json", "{}");
    FileSystem::writeText("replays/a.json", "caf\xC3\xA9");
    // Names come sorted, files and folders together, and not in the order of creation.
    EXPECT_EQ(FileSystem::readDirectory("replays"),
              (std::vector<std::string>{"a.json", "b.json", "old"}));
    EXPECT_EQ(FileSystem::readText("replays/a.json"), "caf\xC3\xA9");
    EXPECT_EQ(FileSystem::readText("replays/missing.json"), std::nullopt);
    // A folder can't be read as text and gives the same empty answer as a missing file.
    EXPECT_EQ(FileSystem::readText("replays"), std::nullopt);
    EXPECT_TRUE(FileSystem::readDirectory("missing").empty());
    try {
        FileSystem::createDirectory("replays/b.json/x");
        ADD_FAILURE() << "a folder inside a file";
    } catch (const std::runtime_error& error) {
        // The message names the path that was asked for, directly after the colon.
        EXPECT_STREQ(error.what(), "Could not create directory:replays/b.json/x");
    }
    EXPECT_THROW(FileSystem::writeText("missing/x.json", "x"), std::runtime_error);
}

TEST_F(PlatformFiles, SaveDialogEvents) {
    // No chooser installed: the default name in the working folder.
    auto file = flx::make<flx::FileReference>();
    EXPECT_EQ(saveAndWait(file, "{\"song\":{}}", "test.json"), "complete");
    EXPECT_EQ(FileSystem::readText("test.json"), "{\"song\":{}}");
    // Never over a file there: the next free name, each written whole and for the user only.
    FileSystem::writeText("test-3.json", "kept");
    FileSystem::writeText("notes", "kept");
    // The number goes before the extension and skips names in use: with test.json, test-2.json and
    // test-3.json there, the next is test-4.json. A name without an extension gets it at the end,
    // and the leading dot of .hidden doesn't start an extension.
    for (const auto& [name, savedAs] : std::vector<std::pair<std::string, std::string>>{
             {"test.json", "test-2.json"}, {"test.json", "test-4.json"}, {"notes", "notes-2"}, {".hidden", ".hidden-2"}}) {
        if (name == ".hidden") FileSystem::writeText(name, "kept");
        EXPECT_EQ(saveAndWait(file, "again " + savedAs, name), "complete") << savedAs;
        EXPECT_EQ(FileSystem::readText(savedAs), "again " + savedAs);
        EXPECT_EQ(fs::status(savedAs).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    }
    EXPECT_EQ(FileSystem::readText("test.json"), "{\"song\":{}}");
    for (const char* name : {"test-3.json", "notes", ".hidden"}) EXPECT_EQ(FileSystem::readText(name), "kept") << name;
    // Without a chooser the name must be a plain file name; one that leads to another folder ends
    // in an error and writes nothing.
    EXPECT_EQ(saveAndWait(file, "x", "../escape.json"), "ioError");
    EXPECT_EQ(saveAndWait(file, "x", "sub/escape.json"), "ioError");
    EXPECT_FALSE(fs::exists(folder.parent_path() / "escape.json"));

    // The chooser's answer, by its exit code; its arguments go to it as they are.
    fakeChooser("zenity", "echo \"$@\" > args.txt\necho \"$PWD/chosen.json\"");
    EXPECT_EQ(saveAndWait(file, "chosen", "my song.json"), "complete");
    EXPECT_EQ(FileSystem::readText("chosen.json"), "chosen");
    EXPECT_EQ(saveAndWait(file, "chosen again", "my song.json"), "complete") << "the chooser asked first";
    // A path from the chooser is written over, not numbered, since the chooser was started with
    // --confirm-overwrite.
    EXPECT_EQ(FileSystem::readText("chosen.json"), "chosen again");
    EXPECT_EQ(fs::status("chosen.json").permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(FileSystem::readText("args.txt"),
              "--file-selection --save --confirm-overwrite --filename=my song.json\n");
    // Exit code 1 means that the user cancelled; another failing code, such as 5 below, is
    // reported as an error.
    fakeChooser("zenity", "exit 1");
    EXPECT_EQ(saveAndWait(file, "x", "test.json"), "cancel");
    fakeChooser("zenity", "exit 5");
    EXPECT_EQ(saveAndWait(file, "x", "test.json"), "ioError");
    // The chooser succeeds here, but the folder it names doesn't exist, so it is the writing that
    // fails.
    fakeChooser("zenity", "echo \"$PWD/missing/folder.json\"");
    EXPECT_EQ(saveAndWait(file, "x", "test.json"), "ioError");

    // A second save while the chooser is open is ignored; the first still ends with one event.
    fakeChooser("zenity", "while [ ! -e go ]; do sleep 0.01; done\necho \"$PWD/slow.json\"");
    int events = 0;
    file->onComplete = [&] { ++events; };
    ASSERT_TRUE(file->save("first", "slow.json"));
    EXPECT_FALSE(file->save("second", "slow.json"));
    // The script loops until this file appears, which keeps the first save open for as long as the
    // test needs.
    FileSystem::writeText("go", "");
    waitFor(file);
    flx::MainQueue::drain();
    EXPECT_EQ(events, 1);
    EXPECT_EQ(FileSystem::readText("slow.json"), "first");

    // A reference dropped before its event gets nothing, and nothing breaks.
    fs::remove("go");
    auto dropped = flx::make<flx::FileReference>();
    dropped->onComplete = [&] { ++events; };
    ASSERT_TRUE(dropped->save("x", "dropped.json"));
    dropped.reset();
    FileSystem::writeText("go", "");
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // With the reference gone there is no saving() to ask, so the test waits until the finished
    // save has posted to the main queue.
    while (flx::MainQueue::pending() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    flx::MainQueue::drain();
    // Still 1, from the slow save above: the dropped reference's callback did not run.
    EXPECT_EQ(events, 1);
}

TEST_F(PlatformFiles, ProgramsRunWithoutAShell) {
    fakeChooser("tool", "echo \"[$1]\"\nexit 3");
    auto tool = flx::Process::findProgram("tool");
    ASSERT_TRUE(tool);
    // The argument reaches the program as one string, so the semicolon and the $(x) come back
    // unchanged in the output.
    auto result = flx::Process::run({*tool, "a; rm -rf / $(x)"});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_EQ(result.output, "[a; rm -rf / $(x)]\n");
    // PATH holds only the test's bin, so there is no xdg-open to find and opening a page reports
    // failure.
    EXPECT_EQ(flx::Process::findProgram("xdg-open"), std::nullopt);
    EXPECT_FALSE(flx::Browser::openURL("example.com"));
}
