/*
 * Checks start-up from the bottom up: first the rules for window size, asset libraries and window
 * attributes, called directly, then whole starts through StartedGame up to the title screen and,
 * with a pad, on into a song. Much of what is checked lives in statics (the asset registry, the
 * stage size, the play selection), so tests that change these put them back for the ones that
 * follow. Anything a start should notice, such as a trace capture, a stage size or a pad, has to
 * be in place before the StartedGame is constructed.
 */
#include "FreeplayState.hpp"
#include "Highscore.hpp"
#include "Launcher.hpp"
#include "Main.hpp"
#include "MainMenuState.hpp"
#include "ManifestResources.hpp"
#include "PlayState.hpp"
#include "PlaySelection.hpp"
#include "PlayerSettings.hpp"
#include "ScreenInput.hpp"
#include "StartedGame.hpp"
#include "TraceCapture.hpp"
#include "TitleState.hpp"
#include "VirtualPad.hpp"

#include "flx/assets/Assets.hpp"
#include "flx/audio/SoundFrontEnd.hpp"
#include "flx/core/G.hpp"
#include "flx/platform/FpsCounter.hpp"
#include "flx/platform/Trace.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

// The zoom is the smaller of the two ratios between stage and game, and the game then grows along
// the other axis to fill the stage. For 800 x 600 the ratios are 0.625 and 0.833, so the zoom is
// 0.625 and the height becomes 600 / 0.625 = 960. For 2560 x 1080 they are 2 and 1.5, and the
// width 2560 / 1.5 = 1706.67 comes out as 1707.
TEST(Startup, FitRuleTable) {
    struct Case { int stageWidth, stageHeight; double zoom; int width, height; };
    for (const Case& c : {Case{1280, 720, 1, 1280, 720}, Case{1920, 1080, 1.5, 1280, 720},
                          Case{1366, 768, 768.0 / 720, 1281, 720}, Case{800, 600, 0.625, 1280, 960},
                          Case{2560, 1080, 1.5, 1707, 720}}) {
        Main::GameSize size = Main::fit(c.stageWidth, c.stageHeight, 1280, 720);
        EXPECT_DOUBLE_EQ(size.zoom, c.zoom) << c.stageWidth << " x " << c.stageHeight;
        EXPECT_EQ(size.width, c.width) << c.stageWidth << " x " << c.stageHeight;
        EXPECT_EQ(size.height, c.height) << c.stageWidth << " x " << c.stageHeight;
    }
}

TEST(Startup, RegistryMapsElevenLibrariesUnderTheRootPath) {
    struct Case { nlohmann::json config; std::string root; };
    // No config at all and a config whose root path is null must both fall back to the current
    // folder.
    for (const Case& c : {Case{nullptr, "./"}, Case{{{"rootPath", nullptr}}, "./"}, Case{{{"rootPath", "data/"}}, "data/"}}) {
        // Each pass needs an empty registry: a library still loaded would land in
        // preloadLibraries, which is expected to be empty below.
        flx::Assets::reset();
        // A null JSON value stands for "no config" in the table and is turned into a null pointer
        // here.
        ManifestResources::init(c.config.is_null() ? nullptr : &c.config);
        EXPECT_EQ(ManifestResources::rootPath, c.root);
        EXPECT_EQ(flx::Assets::libraryPath("songs"), c.root + "manifest/songs.json");
        EXPECT_EQ(flx::Assets::libraryPath("week8"), c.root + "manifest/week8.json");
        // There is no library for week 7, so the lookup must come back empty rather than with a
        // made-up path.
        EXPECT_FALSE(flx::Assets::libraryPath("week7"));
        EXPECT_TRUE(ManifestResources::preloadLibraries.empty());
        // Compared as a vector, so the order counts as well as the names.
        EXPECT_EQ(ManifestResources::preloadLibraryNames,
                  (std::vector<std::string>{"songs", "shared", "tutorial", "week1", "week2", "week3", "week4", "week5",
                                            "week6", "week8", "default"}));
    }
    // With one library loaded before init, the eleven split into one ready library and ten names
    // still to load.
    flx::Assets::loadLibrary("shared");
    ManifestResources::init(nullptr);
    ASSERT_EQ(ManifestResources::preloadLibraries.size(), 1u) << "a library loaded already goes to the preloader as it is";
    EXPECT_EQ(ManifestResources::preloadLibraryNames.size(), 10u);
    // Leaves no loaded library behind for the tests that follow.
    flx::Assets::reset();
}

TEST(Startup, ConfigFieldsOverwriteWindowOrContextAttributes) {
    // Without a config this gives the defaults, kept as the baseline for the size comparison
    // below.
    nlohmann::ordered_json plain = Launcher::windowAttributes(nullptr);
    EXPECT_EQ(plain["title"], "Zintra Morv Mod");
    EXPECT_EQ(plain["width"], 1280);
    EXPECT_EQ(plain["height"], 720);
    EXPECT_TRUE(plain["x"].is_null());
    EXPECT_EQ(plain["context"]["vsync"], false);

    // One key of each kind: width is a window attribute, vsync belongs to the nested context, and
    // the last two are neither. A key is taken over only where an attribute of that name already
    // exists.
    nlohmann::json config = {{"width", 800}, {"vsync", true}, {"rootPath", "data/"}, {"speed", 3}};
    nlohmann::ordered_json changed = Launcher::windowAttributes(&config);
    EXPECT_EQ(changed["width"], 800);
    EXPECT_EQ(changed["context"]["vsync"], true);
    EXPECT_FALSE(changed.contains("speed"));
    EXPECT_FALSE(changed.contains("rootPath"));
    // Counts the top-level attributes: overriding must neither add nor drop one.
    EXPECT_EQ(changed.size(), plain.size());
    EXPECT_EQ(Launcher::meta("version"), "0.2.7.1");
    EXPECT_EQ(Launcher::metadata().front().first, "build");
}

// The replay folder is made in the working folder or, when a file stands in its way, traced
// while the game goes on.
TEST(Startup, HeadlessStartReachesTheTitleScreenInOrder) {
    for (bool blocked : {false, true}) {
        // Has to exist before the game, whose construction writes the lines under test.
        auto capture = std::make_unique<testsupport::TraceCapture>();
        testsupport::StartedGame game(
            {.saved = {{"fps", true}, {"songScores", {{"Bopeebo-hard", 500}}}}, .replayFolderBlocked = blocked});
        // Presence starts once per run, so only the first start-up traces it.
        std::vector<std::string> lines;
        // rfind with position 0 matches only at the start of the line, so this drops lines by
        // their source prefix.
        for (const std::string& line : capture->lines())
            if (line.rfind("source/Discord:", 0) != 0) lines.push_back(line);
        // Ends the capture once the start-up lines are copied, before any frame runs.
        capture.reset();

        // Fatal, because the first two lines are indexed right after. The blocked branch guards
        // its third line the same way.
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[0].rfind("source/Launcher:", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find("11 asset libraries loaded"), std::string::npos) << lines[0];
        EXPECT_EQ(lines[1].rfind("source/Main:", 0), 0u) << lines[1];
        EXPECT_NE(lines[1].find("game 1280 x 720 at zoom 1"), std::string::npos) << lines[1];
        if (blocked) {
            ASSERT_EQ(lines.size(), 3u);
            EXPECT_EQ(lines[2].rfind("source/TitleState:", 0), 0u) << lines[2];
            EXPECT_NE(lines[2].find("Could not create directory:"), std::string::npos) << lines[2];
        } else {
            // An undisturbed start traces nothing beyond the launcher's and the main object's
            // lines.
            EXPECT_EQ(lines.size(), 2u);
            EXPECT_TRUE(std::filesystem::is_directory(game.workFolder() / "assets" / "replays"));
        }

        for (const std::string& name : ManifestResources::libraryNames) EXPECT_TRUE(flx::Assets::hasLibrary(name)) << name;
        // No frame has been run yet at this point, so the state must come from the start itself.
        ASSERT_NE(game.harness->stateAs<TitleState>(), nullptr) << "created before the first frame";
        EXPECT_EQ(game.main->game, &game.harness->game());
        EXPECT_EQ(flx::G::width, 1280);
        EXPECT_EQ(flx::G::height, 720);
        EXPECT_NE(flx::G::save.filePath().find("marlowick"), std::string::npos);
        EXPECT_NE(flx::G::save.filePath().find("zintra"), std::string::npos);

        // The base creation read no cap from the engine's slot; the defaults then set the saved one.
        EXPECT_EQ(game.main->getFPSCap(), 120);
        EXPECT_EQ(flx::G::save.getNumber("fpsCap"), 120);
        // The best scores were loaded from the slot the title screen bound, and the defaults
        // filled in around the saved settings without replacing them.
        EXPECT_EQ(Highscore::getScore("Bopeebo", 2), 500);
        EXPECT_EQ(flx::G::save.getBool("fps"), true);
        ASSERT_NE(PlayerSettings::player1, nullptr);
        // The title screen must use player 1's own controls object, not a second one with the same
        // bindings.
        EXPECT_EQ(game.harness->stateAs<TitleState>()->controls(), PlayerSettings::player1->controls);
        game.harness->frames(3);

        // The counter reads the title screen's slot, so it comes after the screen's creation.
        ASSERT_NE(game.main->fpsCounter, nullptr);
        EXPECT_TRUE(game.main->fpsCounter->visible);
        EXPECT_EQ(game.main->fpsCounter->x, 10);
        EXPECT_EQ(game.main->fpsCounter->y, 3);
        EXPECT_EQ(game.main->fpsCounter->color, flx::Color(flx::Color::WHITE));
        // Hiding only affects the drawing, so the rate read below must still be above zero.
        game.main->toggleFPS(false);
        EXPECT_FALSE(game.main->fpsCounter->visible);
        EXPECT_GT(game.main->getFPS(), 0) << "a hidden counter still counts";

        // 120 updates and draws a second on the fixed timestep, the title screen first.
        EXPECT_EQ(flx::G::updateFramerate, 120);
        EXPECT_EQ(flx::G::drawFramerate, 120);
        EXPECT_TRUE(flx::G::fixedTimestep);
        // The intro starts one second after the screen's creation (last, as the first intro of
        // a run sets up what the next creation traces).
        if (blocked) {
            // Counting the 3 frames run above, the first check falls at 103 frames, about 0.86
            // seconds, and the second at 143, about 1.19 seconds: one on each side of the intro's
            // start.
            TitleState& title = *game.harness->stateAs<TitleState>();
            game.harness->frames(100);
            EXPECT_EQ(title.gfDance, nullptr);
            game.harness->frames(40);
            EXPECT_NE(title.gfDance, nullptr);
        }
    }
}

TEST(Startup, TheStageSizeIsFittedUnlessAZoomIsGiven) {
    // StartedGame takes its stage size from these statics, so they are set before the game is
    // made.
    testsupport::StartedGame::stageWidth = 1920;
    testsupport::StartedGame::stageHeight = 1080;
    {
        testsupport::StartedGame game;
        // 1920 / 1280 and 1080 / 720 are both 1.5, so the game keeps its own width and is only
        // scaled up.
        EXPECT_EQ(game.main->zoom, 1.5);
        EXPECT_EQ(flx::G::width, 1280);
    }
    {
        // The factory only looks at the size it is asked for.
        flx::GameConfig asked;
        Main root(1366, 768, [&asked](const flx::GameConfig& config, flx::Ref<flx::State>) -> flx::Game& {
            asked = config;
            // Throwing leaves setupGame() as soon as the requested config has been copied, so no
            // second game is ever built.
            throw std::runtime_error("no game needed");
        });
        // A zoom set beforehand switches the fitting off. The stage of 1366 x 768 shows the
        // difference: fitted, it would ask for a width of 1281, while the given zoom leaves 1280.
        root.zoom = 1;
        EXPECT_THROW(root.setupGame(), std::runtime_error);
        EXPECT_EQ(asked.width, 1280);
        EXPECT_EQ(asked.height, 720);
    }
    // Back to the size the other tests here count on.
    testsupport::StartedGame::stageWidth = 1280;
    testsupport::StartedGame::stageHeight = 720;
}

namespace {

// A virtual pad plugged in before the game starts; the song it leads to is put back after.
class StartupWithPad : public ::testing::Test {
protected:
    // The pad is attached here and the game is made in the test body, not as a fixture member,
    // since members are constructed before SetUp() and the game would then start without a pad. A
    // failed ASSERT in SetUp() keeps the body from running.
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        device = testsupport::attachVirtualPad("pad at launch");
        ASSERT_GE(device, 0) << SDL_GetError();
    }
    void TearDown() override { testsupport::resetPlaySelection(); }

    // An SDL device index, not an instance ID; negative until a pad is attached.
    int device = -1;
};

}  // namespace

// SDL announces the pad while nothing listens yet; the first title screen still gives it to
// player 1, and it plays in the menus and in a song.
TEST_F(StartupWithPad, APadPresentAtLaunchIsPlayerOnesFromTheFirstTitleScreen) {
    testsupport::StartedGame game;
    ASSERT_NE(game.harness->stateAs<TitleState>(), nullptr);
    ASSERT_EQ(flx::G::gamepads.numActiveGamepads(), 1);
    EXPECT_EQ(PlayerSettings::player1->controls->gamepadsAdded, std::vector<int>{0});
    // SDL finds a joystick by instance ID only while it is open, so a non-null result shows that
    // the game opened the pad itself; the test never does.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(pad, nullptr) << "the game opened it";
    // One frame down and one frame up: the release gets a frame of its own so that the next press
    // counts as a new one.
    auto press = [&](SDL_GameControllerButton button) {
        SDL_JoystickSetVirtualButton(pad, button, 1);
        game.harness->frame();
        SDL_JoystickSetVirtualButton(pad, button, 0);
        game.harness->frame();
    };

    MainMenuState* menu = &game.enter(flx::make<MainMenuState>());
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    // Read before the next press, which leaves this screen and may end the life of the object
    // behind the pointer.
    ASSERT_EQ(menu->curSelected, 1) << "freeplay";
    press(SDL_CONTROLLER_BUTTON_A);
    FreeplayState* freeplay = testsupport::waitForState<FreeplayState>(*game.harness, 1200);
    ASSERT_NE(freeplay, nullptr);
    // Past the transition in, which holds the screen's input.
    game.harness->frames(120);
    press(SDL_CONTROLLER_BUTTON_A);
    PlayState* play = testsupport::waitForState<PlayState>(*game.harness, 1200);
    ASSERT_NE(play, nullptr);
    game.harness->frames(10);

    // Held down rather than sent through press(), because the receptor has to be looked at while
    // the button is still pressed.
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
    game.harness->frame();
    const auto& strums = play->playerStrums->members;
    // Looked up by ID, so the check does not depend on the order of the group's members.
    const auto left = std::ranges::find_if(strums, [](const flx::Ref<flx::Sprite>& strum) { return strum->ID == 0; });
    ASSERT_NE(left, strums.end());
    EXPECT_EQ((*left)->animation.name(), "pressed");
}

TEST(Startup, TheVolumeAndMuteSetAreWhatTheNextStartPlaysAt) {
    testsupport::StartedGame game;
    EXPECT_DOUBLE_EQ(flx::G::sound->volume(), 1);
    EXPECT_FALSE(flx::G::sound->muted());
    // Three steps of 0.1 take the volume from 1 to 0.7. Muting afterwards must leave that number
    // alone, so both settings can be checked separately.
    for (int i = 0; i < 3; ++i) testsupport::tap(*game.harness, SDL_SCANCODE_MINUS);
    testsupport::tap(*game.harness, SDL_SCANCODE_0);
    // Fatal, since comparing after the restart proves nothing unless both values were really
    // changed first.
    ASSERT_DOUBLE_EQ(flx::G::sound->volume(), 0.7);
    ASSERT_TRUE(flx::G::sound->muted());

    // The new start has to bring both values back itself; nothing in the test sets them again.
    game.restart();
    ASSERT_NE(game.harness->stateAs<TitleState>(), nullptr);
    EXPECT_DOUBLE_EQ(flx::G::sound->volume(), 0.7);
    EXPECT_TRUE(flx::G::sound->muted());
}
