/*
 * Checks which keys and pad buttons each control is bound to, and which named actions read true
 * when one of them goes down or up. The fixture feeds the actions its own keyboard and gamepads,
 * so a test presses a key or moves a stick, calls step(), and compares the names from triggered()
 * with a set. The tests of keyboard schemes share expectScheme(), which takes a table and tries
 * the named key codes one at a time. The later tests change a set of bindings by switching,
 * removing, replacing, copying or merging, and read it back with getInputsFor(), where order and
 * repeats count.
 */
#include "Controls.hpp"

#include "flx/input/Gamepads.hpp"
#include "flx/input/Keys.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using flx::GamepadInputID;
using flx::Key;

using KeyTable = std::vector<std::pair<Control, std::vector<Key>>>;

// Listed in the order of the names in nameOf(). A control left out here would go unchecked in
// expectScheme(), even if a table names it.
const Control allControls[] = {Control::UP,     Control::LEFT, Control::RIGHT, Control::DOWN, Control::RESET,
                               Control::ACCEPT, Control::BACK, Control::PAUSE, Control::CHEAT};

// The enum value is the index into the names, so both must keep the same order. The names are also
// the action names that expectScheme() compares with.
const char* nameOf(Control control) {
    static const char* names[] = {"up", "left", "right", "down", "reset", "accept", "back", "pause", "cheat"};
    return names[static_cast<int>(control)];
}

// Relies on the four directions coming first in the enum with DOWN last. A control inserted before
// DOWN would be taken for a direction and be expected to have "-press" and "-release" actions.
bool isDirection(Control control) { return static_cast<int>(control) <= static_cast<int>(Control::DOWN); }

class ControlsTest : public ::testing::Test {
protected:
    // The sources are static, so they must point at this fixture's devices before a test reads an
    // action.
    void SetUp() override {
        flx::ActionDigital::setSources(&keys, &pads);
        pad = 0;
        pads.connect(pad);
    }
    // Clears the static pointers before the fixture's devices are destroyed. Otherwise they would
    // dangle into the next test.
    void TearDown() override { flx::ActionDigital::setSources(nullptr, nullptr); }

    // Moves both devices on by one frame. A press, release or stick move is followed by one step
    // before the actions are read.
    void step() {
        keys.update();
        pads.update();
    }

    // The actions that read true, by name.
    static std::set<std::string> triggered(const Controls& controls) {
        std::set<std::string> names;
        // Goes through all the registered names rather than the expected ones, so an action that
        // fires by mistake shows up as an extra name in the comparison.
        for (const auto& [name, action] : controls.byName)
            if (controls.checkByName(name)) names.insert(name);
        return names;
    }

    // Each control's keys in binding order, and each key tapped alone triggers exactly the press
    // actions of its controls (the held one too for a direction), then the release ones.
    void expectScheme(KeyboardScheme scheme, const KeyTable& table) {
        Controls controls("player0", scheme);
        EXPECT_TRUE(controls.keyboardScheme == scheme);
        // Both maps are read with operator[], so a key that the table doesn't mention gives an
        // empty set and is expected to trigger nothing.
        std::map<Key, std::set<std::string>> pressedBy, releasedBy;
        for (Control control : allControls) {
            SCOPED_TRACE(nameOf(control));
            std::vector<int> expected;
            for (const auto& [bound, keysOfControl] : table) {
                // A control without a row in the table leaves the expected list empty, so the
                // check below also proves that the scheme binds no key to it.
                if (bound != control) continue;
                for (Key key : keysOfControl) {
                    expected.push_back(int(key));
                    std::string name = nameOf(control);
                    if (isDirection(control)) {
                        // Sets are merged because one key can serve several controls. In the solo
                        // scheme ENTER collects "accept" and "pause", while J collects "up" and
                        // "up-press", then "up-release" when let go.
                        pressedBy[key].insert({name, name + "-press"});
                        releasedBy[key].insert(name + "-release");
                    } else {
                        // Nothing goes into releasedBy here, so letting go of a key that has no
                        // direction must leave all the actions false.
                        pressedBy[key].insert(name);
                    }
                }
            }
            EXPECT_EQ(controls.getInputsFor(control, {Device::Keys}), expected);
        }
        for (int code = 0; code < flx::KEY_CODE_COUNT; ++code) {
            // Codes without a name aren't keys that can be tapped, so they are skipped.
            if (!flx::keyName(code)) continue;
            Key key = Key(code);
            SCOPED_TRACE(std::string(*flx::keyName(code)));
            keys.press(key);
            step();
            EXPECT_EQ(triggered(controls), pressedBy[key]);
            // The key goes up again before the next code is tried, so each key is read alone. The
            // step after it shows the release actions, which must be gone by the next key's press.
            keys.release(key);
            step();
            EXPECT_EQ(triggered(controls), releasedBy[key]);
        }
    }

    flx::Keys keys;
    flx::Gamepads pads;
    // Id of the pad that SetUp() connects. It has no value before that.
    int pad;
};

// Some keys serve two controls here: ENTER accepts and pauses, ESCAPE goes back and pauses. CHEAT
// has no row, so it must have no key.
TEST_F(ControlsTest, SoloScheme) {
    expectScheme({KeyboardScheme::Solo}, {
                                             {Control::UP, {Key::J, Key::UP}},
                                             {Control::DOWN, {Key::F, Key::DOWN}},
                                             {Control::LEFT, {Key::D, Key::LEFT}},
                                             {Control::RIGHT, {Key::K, Key::RIGHT}},
                                             {Control::ACCEPT, {Key::Z, Key::SPACE, Key::ENTER}},
                                             {Control::BACK, {Key::BACKSPACE, Key::ESCAPE}},
                                             {Control::PAUSE, {Key::P, Key::ENTER, Key::ESCAPE}},
                                             {Control::RESET, {Key::R}},
                                         });
}

// This half has no PAUSE row, so ENTER must trigger "accept" alone. D means right here, while in
// the solo scheme it means left.
TEST_F(ControlsTest, DuoFirstScheme) {
    expectScheme({KeyboardScheme::Duo, true}, {
                                                  {Control::UP, {Key::W, Key::UP}},
                                                  {Control::DOWN, {Key::S, Key::DOWN}},
                                                  {Control::LEFT, {Key::A, Key::LEFT}},
                                                  {Control::RIGHT, {Key::D, Key::RIGHT}},
                                                  {Control::ACCEPT, {Key::G, Key::Z, Key::SPACE, Key::ENTER}},
                                                  {Control::BACK, {Key::BACKSPACE, Key::ESCAPE}},
                                                  {Control::RESET, {Key::R}},
                                              });
}

// Several keys change meaning from the first half: ENTER pauses instead of accepting, BACKSPACE
// resets instead of going back, and P goes back.
TEST_F(ControlsTest, DuoSecondScheme) {
    expectScheme({KeyboardScheme::Duo, false}, {
                                                   {Control::UP, {Key::UP}},
                                                   {Control::DOWN, {Key::DOWN}},
                                                   {Control::LEFT, {Key::LEFT}},
                                                   {Control::RIGHT, {Key::RIGHT}},
                                                   {Control::ACCEPT, {Key::O}},
                                                   {Control::BACK, {Key::P}},
                                                   {Control::PAUSE, {Key::ENTER}},
                                                   {Control::RESET, {Key::BACKSPACE}},
                                               });
}

TEST_F(ControlsTest, NoneAndCustomBindNoKey) {
    // With an empty table, each control must have no key and each named key must trigger nothing,
    // both when pressed and when released.
    expectScheme({KeyboardScheme::None}, {});
    expectScheme({KeyboardScheme::Custom}, {});
}

TEST_F(ControlsTest, DefaultGamepadBindingAndDialogueNames) {
    Controls controls("player0");
    controls.addDefaultGamepad(pad);
    const std::vector<std::pair<Control, std::vector<GamepadInputID>>> table = {
        {Control::ACCEPT, {GamepadInputID::A}},
        {Control::BACK, {GamepadInputID::B}},
        {Control::UP, {GamepadInputID::DPAD_UP, GamepadInputID::LEFT_STICK_DIGITAL_UP}},
        {Control::DOWN, {GamepadInputID::DPAD_DOWN, GamepadInputID::LEFT_STICK_DIGITAL_DOWN}},
        {Control::LEFT, {GamepadInputID::DPAD_LEFT, GamepadInputID::LEFT_STICK_DIGITAL_LEFT}},
        {Control::RIGHT, {GamepadInputID::DPAD_RIGHT, GamepadInputID::LEFT_STICK_DIGITAL_RIGHT}},
        {Control::PAUSE, {GamepadInputID::START}},
        {Control::RESET, {GamepadInputID::Y}},
        {Control::CHEAT, {}},
    };
    for (const auto& [control, buttons] : table) {
        std::vector<int> ids;
        for (GamepadInputID button : buttons) ids.push_back(int(button));
        EXPECT_EQ(controls.getInputsFor(control, {Device::Gamepad, pad}), ids) << nameOf(control);
        // Pad 1 was never added, so an empty answer shows that the lookup goes by the pad's id and
        // not just by the kind of device.
        EXPECT_TRUE(controls.getInputsFor(control, {Device::Gamepad, 1}).empty());
    }
    EXPECT_EQ(controls.gamepadsAdded, std::vector<int>{pad});

    // Negative Y is up. The stick reaches the actions through its digital direction, so it reads
    // the same as a button press.
    pads.leftStickY(pad, -1.0);
    step();
    EXPECT_EQ(triggered(controls), (std::set<std::string>{"up", "up-press"}));
    EXPECT_EQ(Controls::getDialogueName(controls._accept), "(A)");
    // The name comes from the first bound input: Z leads the solo scheme's Z, SPACE, ENTER. Square
    // brackets mark a key, round ones a pad button.
    EXPECT_EQ(Controls::getDialogueName(Controls("player0", {KeyboardScheme::Solo})._accept), "[Z]");
    EXPECT_EQ(Controls("player0", {KeyboardScheme::Solo}).getDialogueNameFromToken("back"), "[BACKSPACE]");

    // Bound twice: every button twice, the readings unchanged.
    controls.addDefaultGamepad(pad);
    EXPECT_EQ(controls.gamepadsAdded, (std::vector<int>{pad, pad}));
    // The button A has the id 0, so two zeros mean that A is bound twice.
    EXPECT_EQ(controls.getInputsFor(Control::ACCEPT, {Device::Gamepad, pad}), (std::vector<int>{0, 0}));
    pads.leftStickY(pad, 0.0);
    step();
    EXPECT_EQ(triggered(controls), (std::set<std::string>{"up-release"}));
}

TEST_F(ControlsTest, SchemeSwitchesAndDeviceRemoval) {
    Controls controls("player0", {KeyboardScheme::Solo});
    controls.addDefaultGamepad(pad);
    // Pad 1 isn't connected by the fixture. Bindings can be added for it all the same.
    controls.addDefaultGamepad(1);
    auto keysOf = [&](Control control) { return controls.getInputsFor(control, {Device::Keys}); };
    auto padButtons = [&](int id) { return controls.getInputsFor(Control::UP, {Device::Gamepad, id}).size(); };

    // With false as the second argument the old keys stay and the new ones are appended, so UP's
    // arrow key appears twice: J, UP, then W, UP.
    controls.setKeyboardScheme({KeyboardScheme::Duo, true}, false);
    EXPECT_EQ(keysOf(Control::UP), (std::vector<int>{int(Key::J), int(Key::UP), int(Key::W), int(Key::UP)}));
    controls.setKeyboardScheme({KeyboardScheme::Duo, true});
    EXPECT_EQ(keysOf(Control::UP), (std::vector<int>{int(Key::W), int(Key::UP)}));
    // The solo scheme had three pause keys and this one has none. An empty list shows that the old
    // keys were removed for all controls, not just for those bound anew.
    EXPECT_TRUE(keysOf(Control::PAUSE).empty());
    EXPECT_TRUE(controls.keyboardScheme == (KeyboardScheme{KeyboardScheme::Duo, true}));
    EXPECT_FALSE(controls.keyboardScheme == (KeyboardScheme{KeyboardScheme::Duo, false}));

    // Switching to None without a reset binds nothing and removes nothing, so W and UP remain
    // until removeDevice() takes them off.
    controls.setKeyboardScheme({KeyboardScheme::None}, false);
    EXPECT_EQ(keysOf(Control::UP).size(), 2u);
    controls.removeDevice({Device::Keys});
    EXPECT_TRUE(keysOf(Control::UP).empty());
    EXPECT_EQ(padButtons(pad), 2u);

    // Without an id the buttons of both pads go, but the list of added pads stays as it was.
    controls.removeGamepad();
    EXPECT_EQ(padButtons(pad), 0u);
    EXPECT_EQ(padButtons(1), 0u);
    EXPECT_EQ(controls.gamepadsAdded, (std::vector<int>{pad, 1}));
    controls.addDefaultGamepad(pad);
    controls.removeDevice({Device::Gamepad, pad});
    EXPECT_EQ(padButtons(pad), 0u);
    // The list went from {0, 1} to {0, 1, 0} when pad 0 was added again. Removing the device took
    // out the first 0 alone and left {1, 0}.
    EXPECT_EQ(controls.gamepadsAdded, (std::vector<int>{1, pad}));
}

TEST_F(ControlsTest, ReplaceBindingRemovesBeforeItAdds) {
    Controls controls("player0", {KeyboardScheme::Solo});
    auto up = [&] { return controls.getInputsFor(Control::UP, {Device::Keys}); };
    // The third argument is added and the fourth removed. With the same key in both places, or
    // with neither given, the list must keep its order. Removing J and adding it again would have
    // given UP, J.
    controls.replaceBinding(Control::UP, {Device::Keys}, int(Key::J), int(Key::J));
    controls.replaceBinding(Control::UP, {Device::Keys});
    EXPECT_EQ(up(), (std::vector<int>{int(Key::J), int(Key::UP)}));
    controls.replaceBinding(Control::UP, {Device::Keys}, std::nullopt, int(Key::J));
    EXPECT_EQ(up(), std::vector<int>{int(Key::UP)});
    controls.replaceBinding(Control::UP, {Device::Keys}, int(Key::I), int(Key::UP));
    EXPECT_EQ(up(), std::vector<int>{int(Key::I)});
    keys.press(Key::I);
    step();
    EXPECT_EQ(triggered(controls), (std::set<std::string>{"up", "up-press"}));

    // No default buttons were added to this set, so nothing is there to remove and X becomes the
    // single button.
    controls.replaceBinding(Control::ACCEPT, {Device::Gamepad, pad}, int(GamepadInputID::X));
    EXPECT_EQ(controls.getInputsFor(Control::ACCEPT, {Device::Gamepad, pad}), std::vector<int>{int(GamepadInputID::X)});
}

TEST_F(ControlsTest, CopiesShareTheInputObjectsAndMergeSchemes) {
    Controls source("player0", {KeyboardScheme::Solo});
    source.addDefaultGamepad(pad);
    Controls copy("player1");
    copy.copyFrom(source);
    // Compares the lists of input objects themselves, not the key codes they stand for.
    EXPECT_EQ(copy._up->inputs, source._up->inputs);
    EXPECT_TRUE(copy.keyboardScheme == KeyboardScheme{KeyboardScheme::Solo});
    EXPECT_EQ(copy.gamepadsAdded, std::vector<int>{pad});

    // Taken off one set, an input still triggers the other.
    source.unbindKeys(Control::UP, {Key::J});
    keys.press(Key::J);
    step();
    EXPECT_FALSE(source.UP());
    EXPECT_TRUE(copy.UP());

    // Merging None changes nothing. Merging any bound scheme into a set that already has one gives
    // Custom, even when both are Solo as below.
    copy.mergeKeyboardScheme({KeyboardScheme::None});
    EXPECT_TRUE(copy.keyboardScheme == KeyboardScheme{KeyboardScheme::Solo});
    copy.mergeKeyboardScheme({KeyboardScheme::Solo});
    EXPECT_TRUE(copy.keyboardScheme == KeyboardScheme{KeyboardScheme::Custom});

    Controls padsOnly("player1");
    // Copying for one device brings over that pad's buttons alone, so the target keeps the scheme
    // None although the source has Solo.
    source.copyTo(padsOnly, Device{Device::Gamepad, pad});
    EXPECT_TRUE(padsOnly.getInputsFor(Control::UP, {Device::Keys}).empty());
    EXPECT_EQ(padsOnly.getInputsFor(Control::UP, {Device::Gamepad, pad}).size(), 2u);
    EXPECT_TRUE(padsOnly.keyboardScheme == KeyboardScheme{KeyboardScheme::None});
}

}  // namespace
