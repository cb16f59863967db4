/*
 * Operates the main menu with key presses and checks the selection, the sounds, the camera target,
 * the store entry and the switch to the next screen. The fixture turns the default transitions off
 * and collects trace lines, from which the tests read what the menu reported. Entering the menu
 * also sets the keyboard scheme and starts the music, which one test checks by entering it twice.
 * The presence test stands outside the fixture, because its runtime folder has to exist before the
 * game starts.
 */
#include "Discord.hpp"
#include "FakeDiscord.hpp"
#include "FreeplayState.hpp"
#include "MainMenuState.hpp"
#include "OptionsMenu.hpp"
#include "Paths.hpp"
#include "Pictures.hpp"
#include "PlayerSettings.hpp"
#include "StartedGame.hpp"
#include "StoryMenuState.hpp"
#include "TitleState.hpp"

#include "flx/core/G.hpp"
#include "flx/core/TransitionableState.hpp"
#include "flx/display/Flicker.hpp"
#include "flx/platform/FileSystem.hpp"
#include "flx/platform/Trace.hpp"
#include "flx/text/Text.hpp"

#include <gtest/gtest.h>

#include <SDL.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// The game member is built before the constructor body runs, so the settings made there apply on
// top of a game already started.
class MainMenu : public ::testing::Test {
protected:
    MainMenu() {
        // Without default transitions a switch is not held back by one, which the frame counts
        // below rely on.
        flx::TransitionableState::defaultTransIn = nullptr;
        flx::TransitionableState::defaultTransOut = nullptr;
        // Lines from the Discord client are left out, so that they cannot upset a test expecting
        // no traces.
        flx::Trace::setSink([this](const std::string& line) {
            if (line.rfind("source/Discord:", 0) != 0) traces.push_back(line);
        });
    }
    // The sink writes into traces through this fixture, so it is removed before the members are
    // destroyed. The store page is static and gets the value set at build time again.
    ~MainMenu() override {
        flx::Trace::setSink({});
        MainMenuState::storePage = MORV_STORE_PAGE_URL;
    }

    MainMenuState& enterMenu() {
        // Cleared before entering, so what the menu traces while it is created is still collected.
        traces.clear();
        return game.enter(flx::make<MainMenuState>());
    }

    // One frame with the keys down, then one with them up.
    void tap(std::initializer_list<SDL_Scancode> keys) {
        // All the keys go down before the frame runs, so the menu sees them together. The frame
        // after the release is needed for the next tap to count as a new press.
        for (SDL_Scancode key : keys) game.harness->pressKey(key);
        game.harness->frame();
        for (SDL_Scancode key : keys) game.harness->releaseKey(key);
        game.harness->frame();
    }

    // One name per entry, in menu order: "selected" for the chosen one and "idle" for the rest.
    Texts animations(MainMenuState& menu) {
        Texts names;
        for (const auto& item : menu.menuItems->members) names.push_back(item->animation.name());
        return names;
    }

    testsupport::StartedGame game;
    Texts traces;
};

}  // namespace

TEST_F(MainMenu, UpAndDownWrapAndTheCameraFollowsTheSelection) {
    MainMenuState& menu = enterMenu();
    ASSERT_EQ(menu.menuItems->length(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& item = menu.menuItems->members[i];
        EXPECT_EQ(item->ID, int(i));
        // The entries are 160 pixels apart, at 60, 220, 380 and 540.
        EXPECT_EQ(item->y, 60 + 160 * double(i));
        EXPECT_DOUBLE_EQ(item->x, (1280 - item->width) / 2) << "centred";
    }
    EXPECT_EQ(animations(menu), (Texts{"selected", "idle", "idle", "idle"}));

    // Keys to tap together, the selection expected afterwards and the number of sounds they add.
    struct Step {
        std::initializer_list<SDL_Scancode> keys;
        int selected;
        std::size_t sounds;
    };
    // Up wraps from 0 to 3 and Down back to 0. Both at once cancel out, but each is a move of its
    // own and plays a sound, hence two. S works like Down.
    for (const Step& step : {Step{{SDL_SCANCODE_UP}, 3, 1}, Step{{SDL_SCANCODE_DOWN}, 0, 1},
                             Step{{SDL_SCANCODE_UP, SDL_SCANCODE_DOWN}, 0, 2}, Step{{SDL_SCANCODE_S}, 1, 1}}) {
        std::size_t before = flx::G::sound->list.size();
        tap(step.keys);
        EXPECT_EQ(menu.curSelected, step.selected);
        EXPECT_EQ(flx::G::sound->list.size(), before + step.sounds) << "a scroll sound per move";
    }
    EXPECT_EQ(animations(menu), (Texts{"idle", "selected", "idle", "idle"}));
    // The camera target is the middle of the entry now selected, number 1.
    flx::Point mid = menu.menuItems->members[1]->getGraphicMidpoint();
    EXPECT_EQ(menu.camFollow->x, mid.x);
    EXPECT_EQ(menu.camFollow->y, mid.y);

    bool versionShown = false;
    // Any text directly on the screen has to be the version line; the flag catches the case of
    // there being none.
    for (const auto& member : menu.members) {
        if (auto text = std::dynamic_pointer_cast<flx::Text>(member)) {
            EXPECT_EQ(text->text(), "0.2.7.1 Morv Mod v2");
            EXPECT_EQ(text->y, 720 - 18);
            versionShown = true;
        }
    }
    EXPECT_TRUE(versionShown);

    game.harness->frames(120);
    if (auto path = testsupport::picturePath("main-menu.png")) {
        EXPECT_TRUE(game.harness->savePng(*path));
    }

    tap({SDL_SCANCODE_ESCAPE});
    EXPECT_NE(game.harness->stateAs<TitleState>(), nullptr) << "Back leads to a new title screen";
}

// A stand-in opener on PATH writes down every address it is given.
TEST_F(MainMenu, StoreEntryOpensItsPageOnEveryPressAndTheMenuStaysUsable) {
    std::filesystem::path bin = game.workFolder() / "bin";
    std::filesystem::path opened = game.workFolder() / "opened.txt";
    std::filesystem::create_directories(bin);
    // The script appends its first argument and a line break, so each call leaves one line, even
    // for an empty address.
    flx::FileSystem::writeText((bin / "xdg-open").string(), "#!/bin/sh\necho \"$1\" >> '" + opened.string() + "'\n");
    chmod((bin / "xdg-open").c_str(), 0755);
    // Copied into a string because setenv may invalidate what getenv returned; it is also needed
    // to restore PATH at the end, as the variable belongs to the whole process.
    std::string path = std::getenv("PATH");
    setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
    auto linesOpened = [&](std::size_t expected) {
        // The opener runs on its own; give it a few seconds at most.
        Texts lines;
        // Up to 500 waits of 10 ms, so 5 s at most, ending early once enough lines are there. The
        // file is read anew each time, and a last line without its line break is not counted, so a
        // half-written address is not taken.
        for (int i = 0; i < 500 && lines.size() < expected; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            lines.clear();
            if (auto text = flx::FileSystem::readText(opened.string())) {
                std::size_t start = 0;
                for (std::size_t end; (end = text->find('\n', start)) != std::string::npos; start = end + 1)
                    lines.push_back(text->substr(start, end - start));
            }
        }
        return lines;
    };

    MainMenuState& menu = enterMenu();
    // Two steps down from entry 0 lead to entry 2, the store entry.
    tap({SDL_SCANCODE_DOWN});
    tap({SDL_SCANCODE_DOWN});
    ASSERT_EQ(menu.optionShit[std::size_t(menu.curSelected)], "donate");

    MainMenuState::storePage = "";
    tap({SDL_SCANCODE_RETURN});
    EXPECT_TRUE(traces.empty()) << "an empty address opens nothing";

    MainMenuState::storePage = "https://store.example.org/zintra";
    tap({SDL_SCANCODE_RETURN});
    tap({SDL_SCANCODE_RETURN});
    // Exactly two lines for two presses. A call for the empty address would have put an empty line
    // before them.
    EXPECT_EQ(linesOpened(2), (Texts{"https://store.example.org/zintra", "https://store.example.org/zintra"}));
    // Unlike the other entries, this one does not lock the menu, so the selection can still move.
    EXPECT_FALSE(menu.selectedSomethin);
    tap({SDL_SCANCODE_UP});
    EXPECT_EQ(menu.curSelected, 1) << "still browsing";
    setenv("PATH", path.c_str(), 1);
}

// The chosen entry flickers for 1 s and its flicker's end makes the switch, while the others are
// still fading; no input counts in between.
TEST_F(MainMenu, AChosenEntrySwitchesWhenItsFlickerEnds) {
    // How often Down is tapped to reach the entry, how to recognise the screen it leads to, and
    // the lines the menu should trace.
    struct Case {
        int downs;
        std::function<bool(flx::State&)> isTarget;
        Texts traces;
    };
    // Entry 2 is missing because it opens a page instead of switching to another screen.
    const Case cases[] = {
        {0, [](flx::State& s) { return dynamic_cast<StoryMenuState*>(&s) != nullptr; }, {"Story Menu Selected"}},
        {1, [](flx::State& s) { return dynamic_cast<FreeplayState*>(&s) != nullptr; }, {"Freeplay Menu Selected"}},
        {3, [](flx::State& s) { return dynamic_cast<OptionsMenu*>(&s) != nullptr; }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.downs);
        MainMenuState& menu = enterMenu();
        for (int i = 0; i < c.downs; ++i) tap({SDL_SCANCODE_DOWN});
        // Not done with tap(), which would run a second frame before the flicker is checked.
        game.harness->pressKey(SDL_SCANCODE_RETURN);
        game.harness->frame();
        game.harness->releaseKey(SDL_SCANCODE_RETURN);
        EXPECT_TRUE(menu.selectedSomethin);
        EXPECT_TRUE(flx::Flicker::isFlickering(*menu.magenta));

        tap({SDL_SCANCODE_UP, SDL_SCANCODE_ESCAPE});
        EXPECT_EQ(menu.curSelected, c.downs) << "input is ignored once chosen";
        // Counts the frames since the choice; the tap above has already used two.
        int frames = 2;
        // The limit of 240 ends the loop if no switch comes. Only the address of menu is compared
        // here, so the condition may be evaluated after the switch.
        while (&game.harness->state() == &menu && frames < 240) {
            for (const auto& item : menu.menuItems->members) {
                if (item->ID != c.downs) {
                    EXPECT_GT(item->alpha(), 0) << "the fade is not over at the switch";
                }
            }
            game.harness->frame();
            ++frames;
        }
        // Sixteen blinks of 0.06 s: the flicker's whole blinks within its second.
        EXPECT_GE(frames, 114);
        // At 120 frames a second 16 x 0.06 s = 0.96 s is about 115 frames; the full second would
        // be 120.
        EXPECT_LE(frames, 120);
        EXPECT_TRUE(c.isTarget(game.harness->state()));
        Texts messages;
        for (const std::string& line : traces) {
            // The screen entered traces its own creation.
            if (line.rfind("source/MainMenuState:", 0) != 0) continue;
            // Cuts off the source file and line number in front of the message.
            messages.push_back(line.substr(line.find(": ") + 2));
        }
        EXPECT_EQ(messages, c.traces);
    }
}

TEST_F(MainMenu, EntryRebindsTheKeyboardAndBringsTheMusicUp) {
    EXPECT_EQ(flx::G::sound->music, nullptr);
    // Set to Solo first, so that the change to Duo can be put down to entering the menu.
    PlayerSettings::player1->controls->setKeyboardScheme({KeyboardScheme::Solo});
    enterMenu();
    EXPECT_EQ(PlayerSettings::player1->controls->keyboardScheme, (KeyboardScheme{KeyboardScheme::Duo, true}));
    ASSERT_NE(flx::G::sound->music, nullptr);
    EXPECT_TRUE(flx::G::sound->music->playing());
    EXPECT_EQ(flx::G::sound->music->volume(), 1);

    flx::G::save.data()["dfjk"] = true;
    // The music is already playing, so entering again does not start it over at full volume. It
    // rises from 0.7 by 0.5 a second: 24 frames are 0.2 s and add 0.1, which gives 0.8. The upper
    // limit shows that the rise stops there.
    flx::G::sound->music->setVolume(0.7);
    enterMenu();
    EXPECT_EQ(PlayerSettings::player1->controls->keyboardScheme, (KeyboardScheme{KeyboardScheme::Solo}));
    game.harness->frames(24);
    EXPECT_GE(flx::G::sound->music->volume(), 0.8) << "0.5 a second while below 0.8";
    EXPECT_LT(flx::G::sound->music->volume(), 0.81);
}

TEST(MainMenuPresence, IsInTheMenus) {
    // Declared before the game, so that it is in place when the game starts and goes away after
    // it.
    fake_discord::RuntimeFolder runtime;
    testsupport::StartedGame game;
    // Only the first title screen of a run starts the presence: start it afresh, and only then
    // listen, so that the one connection is this client's.
    DiscordClient::shutdown();
    // Has to listen before initialize() is called, so that the client finds something to connect
    // to.
    fake_discord::FakeDiscord discord(runtime.path / "discord-ipc-0");
    DiscordClient::initialize();
    discord.acceptClient();
    // The client speaks first, then gets the ready message and sends one more frame. Both of its
    // frames are read away here, or the later reads would be out of step with the presence
    // changes.
    discord.readFrame();
    discord.sendFrame(1, fake_discord::readyFrame);
    discord.readFrame();
    // A different presence comes first, so that "In the Menus" is known to come from entering the
    // menu.
    DiscordClient::changePresence("Elsewhere", std::nullopt);
    EXPECT_EQ(discord.readFrame().body["args"]["activity"]["details"], "Elsewhere");
    game.enter(flx::make<MainMenuState>());
    fake_discord::Json activity = discord.readFrame().body["args"]["activity"];
    EXPECT_EQ(activity["details"], "In the Menus");
    // The menu gives no state, and the key is left out of the message altogether.
    EXPECT_FALSE(activity.contains("state"));
    DiscordClient::shutdown();
}
