/*
 * Feeds SDL events to the translator and checks what the keyboard, mouse, gamepads and text input
 * make of them. Most events are built by hand, while the gamepad test attaches a virtual device
 * and lets SDL produce them. Events are handled first, and an update() of the device then turns
 * them into pressed, just pressed or just released, so the tests handle a batch, update once and
 * look. Text input is different: its edits are collected while it is on and fetched with take().
 */
#include "VirtualPad.hpp"

#include "flx/input/Gamepads.hpp"
#include "flx/input/Keys.hpp"
#include "flx/input/Mouse.hpp"
#include "flx/input/TextInput.hpp"
#include "flx/platform/InputEvents.hpp"

#include <SDL.h>
#include <cstdio>
#include <gtest/gtest.h>

using flx::GamepadInputID;
using flx::Key;

namespace {

SDL_Event keyEvent(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    // Zeroed, so the scancode stays 0 and the key can be recognised by its keycode alone.
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

}  // namespace

class InputEventsTest : public ::testing::Test {
protected:
    flx::Keys keys;
    flx::Gamepads pads;
    flx::Mouse mouse;
};

TEST_F(InputEventsTest, KeyboardAndMouseEvents) {
    flx::InputEvents events(keys, pads, mouse);
    EXPECT_TRUE(events.handle(keyEvent(SDL_KEYDOWN, SDLK_RSHIFT)));
    events.handle(keyEvent(SDL_KEYDOWN, SDLK_a));
    events.handle(keyEvent(SDL_KEYDOWN, SDLK_KP_0));
    events.handle(keyEvent(SDL_KEYDOWN, SDLK_EQUALS));
    keys.update();
    // Right shift counts as SHIFT, and the equals key counts as PLUS without any shift.
    EXPECT_TRUE(keys.justPressed(Key::SHIFT));
    EXPECT_TRUE(keys.justPressed(Key::A));
    EXPECT_TRUE(keys.justPressed(Key::NUMPADZERO));
    EXPECT_TRUE(keys.justPressed(Key::PLUS));

    // A repeat of a key that was released in between is still not a press.
    events.handle(keyEvent(SDL_KEYUP, SDLK_a));
    events.handle(keyEvent(SDL_KEYDOWN, SDLK_a, 1));
    keys.update();
    EXPECT_TRUE(keys.justReleased(Key::A));
    // An update without new events: if the repeat had counted as a press, A would be held now.
    keys.update();
    EXPECT_FALSE(keys.pressed(Key::A));

    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 300;
    move.motion.y = 400;
    events.handle(move);
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    // Differs from the motion before it, so the position checked below shows that a click moves
    // the pointer too.
    click.button.x = 320;
    click.button.y = 420;
    events.handle(click);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    // Flipped means that the sign is reversed, so the 1 has to arrive as -1.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    events.handle(wheel);
    mouse.update({}, {0, 0, 1280, 720, 1, {}});
    EXPECT_EQ(mouse.x, 320);
    EXPECT_EQ(mouse.y, 420);
    EXPECT_TRUE(mouse.justPressed());
    EXPECT_EQ(mouse.wheel, -1);

    SDL_Event other{};
    other.type = SDL_QUIT;
    // False tells the caller that this was not an input event.
    EXPECT_FALSE(events.handle(other));
}

TEST_F(InputEventsTest, VirtualGamepadThroughSdl) {
    ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    {
        // The block ends the translator and the pad reference before the controller subsystem is
        // shut down below.
        flx::InputEvents events(keys, pads, mouse);
        int index = testsupport::attachVirtualPad("test pad");
        ASSERT_GE(index, 0) << SDL_GetError();
        auto pump = [&] {
            // Polling also makes SDL turn the virtual device's new state into events. The queue is
            // emptied before the update, so all changes made since the last pump fall into the
            // same one.
            SDL_Event e;
            while (SDL_PollEvent(&e)) events.handle(e);
            pads.update();
        };
        pump();
        ASSERT_EQ(pads.numActiveGamepads(), 1);
        auto pad = pads.getByID(0);
        ASSERT_NE(pad, nullptr);

        // A device index can shift as devices come and go, so the joystick is looked up by its
        // instance ID. SDL finds only opened joysticks this way, so null would mean that nobody
        // opened the pad when it was added.
        SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        ASSERT_NE(joystick, nullptr);
        SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_START, 1);
        SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
        // The vertical axis grows downwards, so the largest value is the stick pushed fully down.
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, 32767);
        pump();
        EXPECT_TRUE(pad->justPressed(GamepadInputID::START));
        EXPECT_TRUE(pad->justPressed(GamepadInputID::DPAD_LEFT));
        EXPECT_TRUE(pad->pressed(GamepadInputID::LEFT_STICK_DIGITAL_DOWN));
        EXPECT_EQ(pads.lastActive(), pad);

        SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_START, 0);
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, 0);
        pump();
        EXPECT_TRUE(pad->justReleased(GamepadInputID::START));
        EXPECT_TRUE(pad->justReleased(GamepadInputID::LEFT_STICK_DIGITAL_DOWN));
        // This button was not let go, and releasing the others must not disturb it.
        EXPECT_TRUE(pad->pressed(GamepadInputID::DPAD_LEFT));

        SDL_JoystickDetachVirtual(index);
        pump();
        EXPECT_EQ(pads.numActiveGamepads(), 0);
        // The reference outlives the device and reports that it has gone.
        EXPECT_FALSE(pad->connected());
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

TEST_F(InputEventsTest, TextAndEditingKeysReachTheTextInputOnlyWhileItIsOn) {
    flx::InputEvents events(keys, pads, mouse);
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    // The two escaped bytes are one accented letter in UTF-8, so the text must pass through byte
    // for byte.
    std::snprintf(typed.text.text, sizeof typed.text.text, "%s", "h\xC3\xA9");
    EXPECT_TRUE(events.handle(typed));
    events.handle(keyEvent(SDL_KEYDOWN, SDLK_BACKSPACE));
    // The text event was recognised, but with text input off neither it nor the backspace is kept.
    EXPECT_TRUE(flx::TextInput::take().empty());

    flx::TextInput::start();
    events.handle(typed);
    events.handle(keyEvent(SDL_KEYDOWN, SDLK_BACKSPACE));
    // Unlike for the game's keys, a repeat counts here, so that holding backspace keeps deleting.
    events.handle(keyEvent(SDL_KEYDOWN, SDLK_BACKSPACE, 1));
    events.handle(keyEvent(SDL_KEYDOWN, SDLK_w));
    auto edits = flx::TextInput::take();
    // Four events give three edits: the W key adds none, as letters arrive through text events.
    ASSERT_EQ(edits.size(), 3u);
    EXPECT_EQ(edits[0].text, "h\xC3\xA9");
    EXPECT_EQ(edits[1].key, Key::BACKSPACE);
    EXPECT_EQ(edits[2].key, Key::BACKSPACE);
    // The game's keys still see the press, without the repeat.
    keys.update();
    EXPECT_TRUE(keys.justPressed(Key::BACKSPACE));
    EXPECT_TRUE(keys.justPressed(Key::W));
    // Text input is switched through static calls and not owned by the fixture, so leaving it on
    // would carry over into later tests.
    flx::TextInput::stop();
    EXPECT_FALSE(flx::TextInput::active());
}
