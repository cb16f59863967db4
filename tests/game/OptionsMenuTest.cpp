/*
 * Drives a started game by key presses and frames and checks the options menu in three places: the
 * rows and bottom line on screen, the settings held in flx::G::save, and the save file on disk.
 * The fixture owns the running game, puts a fresh menu into it on request and reads the rows or
 * the file back. The first test presses option objects directly; the later ones reach them through
 * the keyboard. Those key sequences count rows from the top or wrap from the first row to the
 * last, so they depend on the order of categories and entries that the first test's table spells
 * out. Frames are stepped by hand because several checks depend on exactly how many updates saw a
 * key held.
 */
#include "DrawnFrame.hpp"
#include "GameplayCustomizeState.hpp"
#include "LoadReplayState.hpp"
#include "MainMenuState.hpp"
#include "Main.hpp"
#include "MenuRows.hpp"
#include "OptionsMenu.hpp"
#include "Paths.hpp"
#include "PlayState.hpp"
#include "PlayerSettings.hpp"
#include "Pictures.hpp"
#include "ScreenInput.hpp"
#include "StartedGame.hpp"

#include "flx/core/G.hpp"
#include "flx/platform/FileSystem.hpp"
#include "flx/platform/FpsCounter.hpp"
#include "flx/platform/Trace.hpp"
#include "flx/util/Haxe.hpp"

#include <gtest/gtest.h>

#include <optional>

using testsupport::tap;
using testsupport::waitForState;

namespace {

// GoogleTest builds a new fixture for every test, so each test begins with its own started game.
// The statics of PlayState and Paths are not part of that game and have to be put back separately.
class Options : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so the game is still alive here. The offset test
    // changes these statics, and a song or level left behind would change what a later test in the
    // same process sees.
    void TearDown() override {
        PlayState::SONG = nullptr;
        PlayState::offsetTesting = false;
        PlayState::storyDifficulty = 1;
        PlayState::storyWeek = 0;
        Paths::currentLevel.reset();
    }

    OptionsMenu& enterMenu() { return game->enter(flx::make<OptionsMenu>()); }

    // A null member is reported as "<empty>", so a hole in the group shows up as a readable
    // mismatch in the comparison instead of a crash.
    std::vector<std::string> rowTexts(const OptionsMenu& menu) {
        std::vector<std::string> texts;
        for (const auto& row : menu.grpControls->members) texts.push_back(row ? row->text : "<empty>");
        return texts;
    }

    // Reads the file and not the save data in memory, so a setting appears here once it has been
    // written out. A missing file gives a null value; indexing that temporary by key yields null
    // again, so the comparison fails without throwing. Text that is not valid JSON throws and
    // fails the test.
    nlohmann::json onDisk() {
        auto text = flx::FileSystem::readText(flx::G::save.filePath());
        return text ? nlohmann::json::parse(*text) : nlohmann::json();
    }

    // Restarted by the test of what survives a restart.
    std::optional<testsupport::StartedGame> game{std::in_place};
};

}  // namespace

// Every entry's row text and description, and what a press does to its setting and its row.
TEST_F(Options, EveryEntryShowsItsTextAndChangesItsSetting) {
    // An empty setting marks an entry that is not a plain on/off switch; the loop below then
    // checks its texts and skips the flipping part.
    struct Entry {
        std::string category;
        std::string row;
        std::string description;
        // For the on/off entries: the setting and the row text once it is flipped.
        std::string setting;
        std::string flippedRow;
    };
    // Listed in the menu's own order, since row i is compared with entry i. The row texts are
    // those of a freshly started game, which is why Accuracy starts as "on" and flips to "off"
    // while its neighbours go the other way.
    const std::vector<Entry> table{
        {"Gameplay", "WASD", "", "dfjk", "DFJK"},
        {"Gameplay", "FPS Cap", "Cap your FPS (Left for -10, Right for +10)", "", ""},
        {"Gameplay", "Scroll Speed",
         "Change your scroll speed (Left for -0.1, right for +0.1. If its at 1, it will be chart dependent)", "", ""},
        {"Gameplay", "Time your offset", "Get a note offset based off of your inputs!", "", ""},
        {"Gameplay", "Customize Gameplay", "Drag'n'Drop Gameplay Modules around to your preference", "", ""},
        {"Appearence", "Song Position off", "Show the songs current position (as a bar)", "songPosition",
         "Song Position on"},
        {"Appearence", "Upscroll", "Change the layout of the strumline.", "downscroll", "Downscroll"},
        {"Appearence", "FPS Rainbow off", "Make the FPS Counter Rainbow (Only works with the FPS Counter toggeled on)",
         "fpsRain", "FPS Rainbow on"},
        {"Appearence", "Accuracy on", "Display accuracy information.", "accuracyDisplay", "Accuracy off"},
        {"Appearence", "NPS Display off", "Shows your current Notes Per Second.", "npsDisplay", "NPS Display on"},
        {"Misc", "Etterna Mode off", "Harder Hit Windows and a different scoring system.", "etternaMode",
         "Etterna Mode on"},
        {"Misc", "FPS Counter off", "Toggle the FPS Counter", "fps", "FPS Counter on"},
        {"Misc", "Load replays", "View replays", "", ""},
    };

    // This menu is not entered as the game's state; constructing it is enough to get at its
    // categories and options.
    OptionsMenu menu;
    // The categories are flattened in order, with the category name kept beside each option so
    // that the grouping can be checked too.
    std::vector<std::pair<std::string, flx::Ref<Option>>> entries;
    for (const auto& category : menu.options) {
        for (const auto& option : category->getOptions()) entries.emplace_back(category->getName(), option);
    }
    // Fatal on purpose: the loop runs over the table's size and indexes entries with the same i,
    // so a shorter list would be read past its end.
    ASSERT_EQ(entries.size(), table.size());

    flx::FpsCounter& counter = *game->main->fpsCounter;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Entry& entry = table[i];
        const auto& [category, option] = entries[i];
        EXPECT_EQ(category, entry.category) << entry.row;
        EXPECT_EQ(option->getDisplay(), entry.row);
        EXPECT_EQ(option->getDescription(), entry.description) << entry.row;
        if (entry.setting.empty()) {
            // The entries that open screens are pressed in the menu tests below.
            if (entry.row == "FPS Cap" || entry.row == "Scroll Speed") {
                // These two rows are edited with the arrows. A press returns false and leaves the
                // row text alone, whereas the on/off entries below return true along with a new
                // text.
                EXPECT_FALSE(option->press());
            }
            EXPECT_EQ(option->getDisplay(), entry.row);
            continue;
        }

        // A setting absent from the save counts as off, so the first press is expected to store
        // true.
        const bool before = flx::G::save.getBool(entry.setting).value_or(false);
        // A marker colour other than white, so that finding white after the rainbow entry's press
        // shows that the press set it.
        counter.color = 0xFF123456;
        EXPECT_TRUE(option->press()) << entry.row;
        // getBool gives an optional, and an empty one equals neither true nor false. The check
        // therefore also fails if the press stored nothing.
        EXPECT_EQ(flx::G::save.getBool(entry.setting), !before) << entry.row;
        EXPECT_EQ(option->getDisplay(), entry.flippedRow);
        // No frame runs between the press and this check, so the press itself has to update the
        // counter.
        if (entry.setting == "fps") {
            EXPECT_EQ(counter.visible, !before) << "shown or hidden at once";
        }
        if (entry.setting == "fpsRain") {
            EXPECT_EQ(counter.color, flx::Color::WHITE);
        }
        if (entry.setting == "dfjk") {
            EXPECT_EQ(PlayerSettings::player1->controls->keyboardScheme, KeyboardScheme{KeyboardScheme::Solo});
        }

        // The second press has to undo the first. It also leaves the setting as it was found
        // before the next entry is tried.
        EXPECT_TRUE(option->press());
        EXPECT_EQ(flx::G::save.getBool(entry.setting), before) << entry.row;
        EXPECT_EQ(option->getDisplay(), entry.row);
        if (entry.setting == "fpsRain") {
            EXPECT_EQ(counter.color, flx::Color::WHITE) << "white both ways";
        }
        if (entry.setting == "dfjk") {
            // The extra parentheses keep the comma inside the braces from being taken as a
            // separator between macro arguments.
            EXPECT_EQ(PlayerSettings::player1->controls->keyboardScheme, (KeyboardScheme{KeyboardScheme::Duo, true}));
        }
    }

    // A new menu reads the settings as they are now.
    flx::G::save.data()["downscroll"] = true;
    // Index 1 is Appearence and its entry 1 is the strumline layout. The value was written
    // straight into the save data, with no press, so the text can come only from reading the save
    // during construction.
    EXPECT_EQ(OptionsMenu().options[1]->getOptions()[1]->getDisplay(), "Downscroll");

    // Copies the reference, so the menu's own Gameplay category is not touched by the adding and
    // removing below.
    auto extra = entries[0].second;
    OptionCatagory category("Extra", {});
    category.addOption(extra);
    category.addOption(extra);
    category.removeOption(extra);
    // The same option went in twice and came out once. One left means that removal takes a single
    // occurrence, not every match.
    EXPECT_EQ(category.getOptions().size(), 1u);
    EXPECT_EQ(category.getName(), "Extra");
}

TEST_F(Options, MenuEntersCategoriesPressesRowsInPlaceAndFlushesEachFrame) {
    OptionsMenu& menu = enterMenu();
    EXPECT_EQ(rowTexts(menu), (std::vector<std::string>{"Gameplay", "Appearence", "Misc"}));
    // Dimming of the other rows comes with the first change of selection, so before any key all
    // rows are at full alpha.
    for (const auto& row : menu.grpControls->members) EXPECT_EQ(row->alpha(), 1) << "nothing highlighted at first";
    EXPECT_EQ(menu.versionShit->text(), "Offset (Left, Right): 0 - Description - none");

    // The selection starts at 0, so one Up lands on the last of the three categories, index 2.
    tap(*game->harness, SDL_SCANCODE_UP);
    EXPECT_EQ(menu.curSelected, 2) << "Up on the first row wraps";
    EXPECT_EQ(menu.currentDescription, "Please select a catagory");
    // Two steps down from index 2: the first wraps to 0, the second reaches 1, Appearence.
    tap(*game->harness, SDL_SCANCODE_DOWN);
    tap(*game->harness, SDL_SCANCODE_DOWN);
    EXPECT_EQ(menu.curSelected, 1);
    EXPECT_EQ(menu.grpControls->members[1]->alpha(), 1);
    EXPECT_DOUBLE_EQ(menu.grpControls->members[0]->alpha(), 0.6);

    // Entering replaces the category rows with the category's options and puts the selection back
    // to 0, though it stood at 1.
    tap(*game->harness, SDL_SCANCODE_RETURN);
    ASSERT_TRUE(menu.isCat);
    EXPECT_EQ(rowTexts(menu), (std::vector<std::string>{"Song Position off", "Upscroll", "FPS Rainbow off",
                                                        "Accuracy on", "NPS Display off"}));
    EXPECT_EQ(menu.curSelected, 0);
    EXPECT_EQ(menu.currentDescription, "Please select a catagory") << "entering keeps the last description";

    tap(*game->harness, SDL_SCANCODE_DOWN);
    EXPECT_EQ(menu.currentDescription, "Change the layout of the strumline.");
    EXPECT_EQ(menu.versionShit->text(), "Offset (Left, Right): 0 - Description - Change the layout of the strumline.");

    // Pressed and stepped by hand instead of tapped, so the file can be read after exactly one
    // frame with the key down.
    game->harness->pressKey(SDL_SCANCODE_RETURN);
    game->harness->frame();
    EXPECT_EQ(onDisk()["downscroll"], true) << "written within the frame of the press";
    game->harness->releaseKey(SDL_SCANCODE_RETURN);
    game->harness->frame();
    EXPECT_EQ(rowTexts(menu)[1], "Downscroll") << "the new row takes the old one's place";
    EXPECT_EQ(menu.curSelected, 1);
    // Pressing the same row again restores its text. Comparing the whole list shows that replacing
    // a row neither moves nor duplicates the others.
    tap(*game->harness, SDL_SCANCODE_RETURN);
    EXPECT_EQ(rowTexts(menu), (std::vector<std::string>{"Song Position off", "Upscroll", "FPS Rainbow off",
                                                        "Accuracy on", "NPS Display off"}));
    EXPECT_EQ(onDisk()["downscroll"], false);

    // The first Back leaves the category and rebuilds the category list with the selection at 0,
    // not at the category that was open. A second Back is needed to leave the menu.
    tap(*game->harness, SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(menu.isCat);
    EXPECT_EQ(rowTexts(menu), (std::vector<std::string>{"Gameplay", "Appearence", "Misc"}));
    EXPECT_EQ(menu.curSelected, 0);
    EXPECT_EQ(menu.currentDescription, "Change the layout of the strumline.") << "kept after Back";

    tap(*game->harness, SDL_SCANCODE_ESCAPE);
    EXPECT_NE(waitForState<MainMenuState>(*game->harness), nullptr) << "Back on the categories leaves for the main menu";
}

// The cap moves by 10 each update while an arrow is held, between 60 and 290, and a cap the
// menu can set survives the next start of the game.
TEST_F(Options, FpsCapStaysWithinItsRangeAndSurvivesARestart) {
    OptionsMenu& menu = enterMenu();
    tap(*game->harness, SDL_SCANCODE_RETURN);
    tap(*game->harness, SDL_SCANCODE_DOWN);
    // Confirms that the keys reached the intended row before the arrows are used, since the same
    // arrows edit another value elsewhere in the menu.
    ASSERT_EQ(menu.currentSelectedCat->getOptions()[std::size_t(menu.curSelected)]->getDisplay(), "FPS Cap");
    // The starting value for the sequence below: 17 steps of 10 take 120 to 290, and further
    // frames must stay there.
    ASSERT_EQ(game->main->getFPSCap(), 120);

    game->harness->pressKey(SDL_SCANCODE_RIGHT);
    std::vector<double> caps;
    for (int i = 0; i < 20; ++i) {
        // Taken before the frame because the bottom line is composed from the cap as it was before
        // that frame's step. In the first pass the line says 120 while the cap has become 130.
        const double before = game->main->getFPSCap();
        game->harness->frame();
        caps.push_back(game->main->getFPSCap());
        EXPECT_EQ(menu.versionShit->text(),
                  "Current FPS Cap: " + flx::Haxe::string(before) +
                      " - Description - Cap your FPS (Left for -10, Right for +10)")
            << "the line shows the cap one frame late";
    }
    game->harness->releaseKey(SDL_SCANCODE_RIGHT);
    // Eighteen of the twenty values are compared: seventeen steps up and the first frame that
    // stays at the limit.
    EXPECT_EQ(std::vector<double>(caps.begin(), caps.begin() + 18),
              (std::vector<double>{130, 140, 150, 160, 170, 180, 190, 200, 210, 220, 230, 240, 250, 260, 270, 280, 290,
                                   290}));
    EXPECT_EQ(flx::G::save.getNumber("fpsCap"), 290);
    EXPECT_EQ(flx::G::save.getNumber("offset"), 0) << "the arrows edit only the cap on its row";

    game->harness->pressKey(SDL_SCANCODE_LEFT);
    game->harness->frames(3);
    // Three frames at 10 each take the cap from 290 to 260.
    EXPECT_EQ(game->main->getFPSCap(), 260) << "both held: the cap ends 10 lower";
    game->harness->releaseKey(SDL_SCANCODE_RIGHT);
    // Going from 260 to 60 takes 20 frames, so the remaining ones push against the lower limit.
    // The way back up needs 23 of its 30 frames.
    game->harness->frames(30);
    EXPECT_EQ(game->main->getFPSCap(), 60);
    game->harness->releaseKey(SDL_SCANCODE_LEFT);
    game->harness->pressKey(SDL_SCANCODE_RIGHT);
    game->harness->frames(30);
    game->harness->releaseKey(SDL_SCANCODE_RIGHT);
    // One frame after the release lets the menu write the final value before the file is read.
    game->harness->frame();
    ASSERT_EQ(game->main->getFPSCap(), 290);

    const nlohmann::json saved = onDisk();
    // The object is const, and indexing a const JSON object with a missing key is undefined.
    // value() returns the null default instead, which simply fails the comparison.
    EXPECT_EQ(saved.value("fpsCap", nlohmann::json()), 290);
    // The first game goes away completely before the next is started from the saved text, so 290
    // can reach the new one only through that save. `menu` refers to the old game's state and must
    // not be used from here on.
    game.reset();
    game.emplace(testsupport::StartOptions{.saved = saved});
    EXPECT_EQ(game->main->getFPSCap(), 290);
    EXPECT_EQ(flx::G::save.getNumber("fpsCap"), 290);
}

TEST_F(Options, ScrollSpeedStepsByATenthAndTheOffsetByAHundredth) {
    OptionsMenu& menu = enterMenu();
    // On the category list a held arrow edits the offset by 0.01 per frame, so five frames give
    // 0.05.
    game->harness->pressKey(SDL_SCANCODE_RIGHT);
    game->harness->frames(5);
    game->harness->releaseKey(SDL_SCANCODE_RIGHT);
    game->harness->frame();
    // Compared with a tolerance because repeated additions of 0.01 are not exact in binary. The
    // bottom line shows the rounded 0.05.
    EXPECT_NEAR(*flx::G::save.getNumber("offset"), 0.05, 1e-9) << "held on the category list";
    EXPECT_EQ(menu.versionShit->text(), "Offset (Left, Right): 0.05 - Description - none");

    tap(*game->harness, SDL_SCANCODE_RETURN);
    tap(*game->harness, SDL_SCANCODE_DOWN);
    tap(*game->harness, SDL_SCANCODE_DOWN);
    ASSERT_EQ(menu.curSelected, 2);
    // Unlike the offset and the cap, the scroll speed moves once per key press: ten held frames
    // take it from 1 to 1.1, not to 2.
    game->harness->pressKey(SDL_SCANCODE_RIGHT);
    game->harness->frames(10);
    game->harness->releaseKey(SDL_SCANCODE_RIGHT);
    game->harness->frame();
    EXPECT_NEAR(*flx::G::save.getNumber("scrollSpeed"), 1.1, 1e-9) << "a held key counts once";
    // The first 25 characters end right after "1.1"; the description that follows is left out of
    // the comparison.
    EXPECT_EQ(menu.versionShit->text().substr(0, 25), "Current Scroll Speed: 1.1");
    // From 1.1 to 10 takes 89 taps and from 10 back to 1 takes 90, so 100 taps run into the limit
    // each way.
    for (int i = 0; i < 100; ++i) tap(*game->harness, SDL_SCANCODE_RIGHT);
    EXPECT_EQ(flx::G::save.getNumber("scrollSpeed"), 10);
    for (int i = 0; i < 100; ++i) tap(*game->harness, SDL_SCANCODE_LEFT);
    EXPECT_EQ(flx::G::save.getNumber("scrollSpeed"), 1);
    // Still the value from the category list: the arrows on the scroll speed row did not touch the
    // offset.
    EXPECT_NEAR(*flx::G::save.getNumber("offset"), 0.05, 1e-9);

    struct Case { double number; int precision; double rounded; };
    // Despite its name the function rounds to the given number of decimals, with halves going up.
    // 1.25 becomes 12.5, then 13, then 1.3; -1.25 becomes -12.5, then -12, then -1.2; 0.054999
    // becomes 5.4999, then 5, then 0.05.
    for (const Case& c : {Case{1.25, 1, 1.3}, Case{-1.25, 1, -1.2}, Case{0.054999, 2, 0.05}, Case{120, 2, 120}}) {
        EXPECT_DOUBLE_EQ(OptionsMenu::truncateFloat(c.number, c.precision), c.rounded) << c.number;
    }
}

TEST_F(Options, OffsetTestPlaysTheTutorialAndScreenEntriesSwitch) {
    std::vector<std::string> lines;
    // Keeps the lines whose text starts with this source name and stores what follows the first
    // colon and blank. The sink holds a reference to the local vector, so it is replaced further
    // down before the vector goes away.
    flx::Trace::setSink([&lines](const std::string& line) {
        if (line.rfind("source/Options:", 0) == 0) lines.push_back(line.substr(line.find(": ") + 2));
    });
    OptionsMenu& menu = enterMenu();
    tap(*game->harness, SDL_SCANCODE_RETURN);
    // Two steps up from the first of five rows: 0 wraps to 4, then 3.
    tap(*game->harness, SDL_SCANCODE_UP);
    tap(*game->harness, SDL_SCANCODE_UP);
    ASSERT_EQ(menu.currentSelectedCat->getOptions()[std::size_t(menu.curSelected)]->getDisplay(), "Time your offset");
    // Set to values the entry has to overwrite, so the checks for story mode off and week 0 cannot
    // pass on defaults.
    PlayState::isStoryMode = true;
    PlayState::storyWeek = 5;
    tap(*game->harness, SDL_SCANCODE_RETURN);
    flx::Trace::setSink({});

    EXPECT_EQ(lines, (std::vector<std::string>{"switch", "CUR WEEK0"}));
    ASSERT_NE(PlayState::SONG, nullptr);
    EXPECT_EQ(PlayState::SONG->song(), "Tutorial");
    EXPECT_FALSE(PlayState::isStoryMode);
    EXPECT_EQ(PlayState::storyDifficulty, 0) << "the normal chart, filed as difficulty 0";
    EXPECT_EQ(PlayState::storyWeek, 0);
    EXPECT_TRUE(PlayState::offsetTesting);
    EXPECT_EQ(Paths::currentLevel, "week0");
    EXPECT_NE(waitForState<PlayState>(*game->harness), nullptr);
    // The flag is a static that outlasts the play state, so it is cleared before the other entries
    // are tried.
    PlayState::offsetTesting = false;


    // Up from the first row wraps to the last: Customize Gameplay in Gameplay, Load replays in Misc.
    struct Case { std::vector<int> keys; std::string row; };
    for (const Case& c : {Case{{SDL_SCANCODE_RETURN, SDL_SCANCODE_UP}, "Customize Gameplay"},
                          Case{{SDL_SCANCODE_UP, SDL_SCANCODE_RETURN, SDL_SCANCODE_UP}, "Load replays"}}) {
        // A new menu for each case, so the keys again count from the first category.
        OptionsMenu& again = enterMenu();
        for (int key : c.keys) tap(*game->harness, key);
        ASSERT_EQ(again.currentSelectedCat->getOptions()[std::size_t(again.curSelected)]->getDisplay(), c.row);
        // The switch happens at the next step, so the menu is looked at in the frame of the press.
        game->harness->pressKey(SDL_SCANCODE_RETURN);
        game->harness->frame();
        EXPECT_EQ(rowTexts(again).back(), c.row) << "a screen entry leaves its row as it was";
        game->harness->releaseKey(SDL_SCANCODE_RETURN);
        if (c.row == "Customize Gameplay") {
            EXPECT_NE(waitForState<GameplayCustomizeState>(*game->harness), nullptr);
        } else {
            EXPECT_NE(waitForState<LoadReplayState>(*game->harness), nullptr);
        }
        tap(*game->harness, SDL_SCANCODE_ESCAPE);
        EXPECT_NE(waitForState<OptionsMenu>(*game->harness), nullptr) << "Back returns to the options";
    }
}

// The Gameplay category as drawn, its second row chosen: the rows, the bottom line, the tinted
// background behind them.
TEST_F(Options, HarnessPicture) {
    OptionsMenu& menu = enterMenu();
    tap(*game->harness, SDL_SCANCODE_RETURN);
    tap(*game->harness, SDL_SCANCODE_DOWN);
    // Gives the rows time to glide to their places, since the checks below expect them settled.
    game->harness->frames(60);
    const testsupport::DrawnFrame frame(*game->harness);

    testsupport::expectSettledRows(*menu.grpControls,
                                   {"WASD", "FPS Cap", "Scroll Speed", "Time your offset", "Customize Gameplay"}, 1,
                                   frame);
    const std::string description = menu.currentSelectedCat->getOptions()[1]->getDescription();
    EXPECT_FALSE(description.empty());
    EXPECT_EQ(menu.versionShit->text(), "Current FPS Cap: 120 - Description - " + description);
    EXPECT_EQ(flx::Point(menu.versionShit->x, menu.versionShit->y), flx::Point(5, 702));

    // The first member is the background, which puts it behind everything added later. The cast is
    // asserted because the checks below dereference the result.
    const auto background = std::dynamic_pointer_cast<flx::Sprite>(menu.members.front());
    ASSERT_TRUE(background);
    EXPECT_EQ(background->color, flx::Color(0xFFEA71FD));
    // Centred on the point (640, 360). Half a pixel is allowed because the scaled size is cut to
    // whole pixels, as the width check shows.
    EXPECT_NEAR(background->x + background->width / 2, 640, 0.5);
    EXPECT_NEAR(background->y + background->height / 2, 360, 0.5);
    EXPECT_EQ(background->width, int(background->frameWidth() * 1.1));
    // One letter of the first row stands for the rows: the background has to be drawn before it
    // and the bottom line after it.
    EXPECT_TRUE(frame.inOrder({background.get(), menu.grpControls->members[0]->members()[0].get(),
                               menu.versionShit.get()}));

    // The picture is saved only when a path is given; the checks above do not depend on it.
    if (auto path = testsupport::picturePath("options-menu.png")) {
        EXPECT_TRUE(game->harness->savePng(*path));
    }
}

// Six seconds of a held arrow at 120 frames a second: the save is written a few times a second,
// not every frame, and the last value reaches the disk when the arrow is let go and when the menu
// is left while it is held.
TEST_F(Options, HeldArrowWritesTheSaveAFewTimesASecondAndTheLastValueAtRelease) {
    enterMenu();
    // Every frame of the hold changes the offset, so every write leaves a new text in the file.
    std::string lastText;
    // Counts changes of the file's text between frames. The starting text is empty, so the first
    // frame that finds text in the file is counted as a write as well.
    int writes = 0;
    // Returns with the key still down, which lets the caller choose between letting go and leaving
    // the menu in mid-hold.
    auto holdRight = [&](int frames) {
        game->harness->pressKey(SDL_SCANCODE_RIGHT);
        for (int i = 0; i < frames; ++i) {
            game->harness->frame();
            std::string text = flx::FileSystem::readText(flx::G::save.filePath()).value_or("");
            if (text != lastText) ++writes;
            lastText = std::move(text);
        }
    };

    holdRight(720);
    EXPECT_GE(writes, 12) << "the file keeps up while the arrow is held";
    // At most four writes a second over six seconds, plus one for the first: 25 in place of the
    // 720 that writing every frame would give.
    EXPECT_LE(writes, 6 * 4 + 1);
    // 720 frames at 0.01 each.
    EXPECT_NEAR(*flx::G::save.getNumber("offset"), 7.2, 1e-6);
    game->harness->releaseKey(SDL_SCANCODE_RIGHT);
    game->harness->frame();
    EXPECT_EQ(onDisk()["offset"], flx::G::save.data()["offset"]) << "written at release";

    holdRight(40);
    game->harness->pressKey(SDL_SCANCODE_ESCAPE);
    ASSERT_NE(waitForState<MainMenuState>(*game->harness), nullptr);
    // 7.20 from the first hold, 0.40 from the 40 frames, and 0.01 from the frame that handles
    // Escape with Right still down.
    EXPECT_NEAR(*flx::G::save.getNumber("offset"), 7.61, 1e-6) << "the frame of Back still edits";
    EXPECT_EQ(onDisk()["offset"], flx::G::save.data()["offset"]) << "written on leaving";
}
