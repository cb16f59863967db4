/*
 * Sends made-up key, gamepad and mouse events to the flx input classes and checks what they report
 * step by step. Each test follows the same order: events first, then an update that turns them
 * into that step's state, then the questions. The Actions fixture hands its keyboard and gamepads
 * to ActionDigital as shared sources, so check() answers from whatever step() last refreshed. The
 * mouse tests pass a letterbox and a camera to each update and compare the pointer in world and in
 * screen space.
 */
#include "flx/core/Group.hpp"
#include "flx/core/Object.hpp"
#include "flx/input/ActionDigital.hpp"
#include "flx/input/ActionSet.hpp"
#include "flx/input/Gamepads.hpp"
#include "flx/input/Keys.hpp"
#include "flx/input/Mouse.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using flx::ActionDigital;
using flx::ActionInput;
using flx::GamepadInputID;
using flx::InputState;
using flx::Key;

namespace {

// "P" pressed, "H" held, "R" just released, "." released: one letter per step.
std::string keyStates(const flx::Keys& keys, Key key) {
    // The order of the questions matters: pressed() is already true in the step of the press, so
    // asking it first would turn every "P" into "H".
    if (keys.justPressed(key)) return "P";
    if (keys.pressed(key)) return "H";
    if (keys.justReleased(key)) return "R";
    return ".";
}

}  // namespace

TEST(Keys, StatesAcrossSteps) {
    struct Case {
        const char* name;
        std::vector<std::vector<char>> events;  // per step: 'd' down, 'u' up before the update
        std::string states;
    };
    // A tap sends down and up before a single update, yet reads "PR.": the press shows in that
    // step and the release is put off to the next. Repeated downs without an up between them stay
    // one hold, as in "PHHR".
    const std::vector<Case> cases = {
        {"hold three steps", {{'d'}, {}, {}, {'u'}, {}}, "PHHR."},
        {"os repeats are not presses", {{'d'}, {'d'}, {'d', 'd'}, {'u'}}, "PHHR"},
        {"a tap inside one step is seen", {{'d', 'u'}, {}, {}}, "PR."},
        {"release without a press", {{'u'}, {}}, ".."},
        {"re-press after release", {{'d'}, {'u'}, {'d'}}, "PRP"},
    };
    for (const Case& c : cases) {
        // A fresh keyboard for each case, so a key left down, as in the re-press case, can't reach
        // the next one.
        flx::Keys keys;
        std::string seen;
        for (const auto& step : c.events) {
            for (char e : step) e == 'd' ? keys.press(Key::J) : keys.release(Key::J);
            keys.update();
            seen += keyStates(keys, Key::J);
        }
        EXPECT_EQ(seen, c.states) << c.name;
    }
}

TEST(Keys, AnyAndResetAndNames) {
    flx::Keys keys;
    keys.press(Key::Z);
    keys.update();
    // ANY stands for whichever key is in the asked state; here only Z is.
    EXPECT_TRUE(keys.justPressed(Key::ANY));
    EXPECT_TRUE(keys.checkStatus(Key::Z, InputState::JUST_PRESSED));
    EXPECT_FALSE(keys.pressed(Key::X));

    // Focus loss while Z is held: released, and it counts again only when pressed anew.
    keys.reset();
    // The reset acts at once, without waiting for an update.
    EXPECT_FALSE(keys.pressed(Key::ANY));
    keys.update();
    EXPECT_FALSE(keys.pressed(Key::Z));
    // This up belongs to a press the reset has already forgotten, so it must not show as a release
    // in the next step.
    keys.release(Key::Z);
    keys.update();
    EXPECT_FALSE(keys.justReleased(Key::Z));
    keys.press(Key::Z);
    keys.update();
    EXPECT_TRUE(keys.justPressed(Key::Z));

    // Names are looked up by number, and a number without a name gives nullopt.
    EXPECT_EQ(flx::keyName(65), "A");
    EXPECT_EQ(flx::keyName(13), "ENTER");
    EXPECT_EQ(flx::keyName(27), "ESCAPE");
    EXPECT_EQ(flx::keyName(187), "PLUS");
    EXPECT_EQ(flx::keyName(1000), std::nullopt);
    EXPECT_EQ(flx::gamepadInputName(7), "START");
    EXPECT_EQ(flx::gamepadInputName(34), "LEFT_STICK_DIGITAL_UP");
    // The gamepad numbers have gaps: 20 lies between the named 7 and 34 and still has no name.
    EXPECT_EQ(flx::gamepadInputName(20), std::nullopt);
}

// Gives each action test its own devices. The sources are set on the ActionDigital class, so all
// actions of a test read the same two objects.
class Actions : public ::testing::Test {
protected:
    void SetUp() override { ActionDigital::setSources(&keys, &pads); }
    // The sources point at members of this fixture, which is destroyed after each test. Clearing
    // them keeps later actions from reading devices that are gone.
    void TearDown() override { ActionDigital::setSources(nullptr, nullptr); }
    // One game step. Both devices are updated before any check(), since the actions read the
    // states these updates produce.
    void step() {
        keys.update();
        pads.update();
    }

    flx::Keys keys;
    flx::Gamepads pads;
};

// Three actions listen to the same two keys, each with another trigger. Every step adds one group
// of three characters: hold, press and release, with a dash where the action did not fire.
TEST_F(Actions, TriggerStatesOfTwoKeysOfOneDirection) {
    auto held = flx::make<ActionDigital>("up");
    auto press = flx::make<ActionDigital>("up-press");
    auto release = flx::make<ActionDigital>("up-release");
    for (Key k : {Key::J, Key::UP}) {
        // One matching input is enough for an action to fire; the two keys need not agree.
        held->add(flx::make<ActionInput>(k, InputState::PRESSED));
        press->add(flx::make<ActionInput>(k, InputState::JUST_PRESSED));
        release->add(flx::make<ActionInput>(k, InputState::JUST_RELEASED));
    }
    std::string seen;
    auto record = [&] {
        seen += std::string(held->check() ? "H" : "-") + (press->check() ? "P" : "-") +
                (release->check() ? "R" : "-") + " ";
    };
    keys.press(Key::J);
    step();
    record();
    // J is still held, but the new press of UP fires the press action again, so this step also
    // reads "HP-".
    keys.press(Key::UP);
    step();
    record();
    keys.release(Key::J);  // UP still held: the release fires, the hold stays
    step();
    record();
    keys.release(Key::UP);
    step();
    record();
    // A step without events: the release lasted for one step only, which gives the closing "---".
    step();
    record();
    EXPECT_EQ(seen, "HP- HP- H-R --R --- ");
}

TEST_F(Actions, EvaluatedOncePerStepAndInputsShared) {
    auto a = flx::make<ActionDigital>("accept");
    auto b = flx::make<ActionDigital>("accept");
    auto enter = flx::make<ActionInput>(Key::ENTER, InputState::JUST_PRESSED);
    EXPECT_TRUE(a->add(enter));
    // The same input object is refused a second time, so the list stays at one entry.
    EXPECT_FALSE(a->add(enter));
    // An input is not owned by a single action: b takes the one that a already holds.
    EXPECT_TRUE(b->add(enter));
    EXPECT_EQ(a->inputs.size(), 1u);

    keys.press(Key::ENTER);
    step();
    EXPECT_TRUE(a->check());
    // Taking the input off within the step does not change this step's answer.
    a->remove(enter);
    EXPECT_TRUE(a->check());
    step();
    EXPECT_FALSE(a->check());
    // ENTER has to go up and down again to count as just pressed. Then b fires through the shared
    // input while a, which gave it up, stays silent.
    keys.release(Key::ENTER);
    step();
    keys.press(Key::ENTER);
    step();
    EXPECT_FALSE(a->check());
    EXPECT_TRUE(b->check());

    flx::ActionSet set("player0", {a, b});
    // A set refuses an action it already holds, just as an action refuses a repeated input.
    EXPECT_FALSE(set.add(a));
    EXPECT_EQ(set.digitalActions.size(), 2u);
}

TEST_F(Actions, GamepadInputsByNumberAndAny) {
    auto pad0 = pads.connect(100);
    auto pad1 = pads.connect(200);
    // Ids are handed out from 0 in the order of connecting. Events below name the device number,
    // 100 or 200, while an ActionInput names the id, 0 or 1.
    ASSERT_EQ(pad0->id(), 0);
    ASSERT_EQ(pad1->id(), 1);

    auto onPad1 = flx::make<ActionDigital>("accept");
    // The last argument is the gamepad id, so only the device connected as 200 can fire this
    // action.
    onPad1->add(flx::make<ActionInput>(GamepadInputID::A, InputState::JUST_PRESSED, 1));
    auto onAny = flx::make<ActionDigital>("left");
    onAny->add(flx::make<ActionInput>(GamepadInputID::LEFT_STICK_DIGITAL_LEFT, InputState::PRESSED,
                                      ActionInput::ANY_GAMEPAD));

    pads.buttonDown(100, GamepadInputID::A);
    // The stick also acts as digital buttons once it is pushed far enough: -0.8 counts as left,
    // -0.4 does not.
    pads.leftStickX(100, -0.8);
    step();
    // A went down on gamepad 0, and this action listens to gamepad 1.
    EXPECT_FALSE(onPad1->check());
    EXPECT_TRUE(onAny->check());

    pads.buttonDown(200, GamepadInputID::A);
    pads.leftStickX(100, -0.4);  // back inside the threshold
    step();
    EXPECT_TRUE(onPad1->check());
    EXPECT_FALSE(onAny->check());

    // A gamepad that is gone reads as nothing.
    pads.disconnect(200);
    step();
    EXPECT_FALSE(onPad1->check());
}

TEST(Gamepads, IdsCountLastActiveAndHotPlug) {
    flx::Gamepads pads;
    EXPECT_EQ(pads.numActiveGamepads(), 0);
    EXPECT_EQ(pads.getByID(0), nullptr);
    EXPECT_EQ(pads.lastActive(), nullptr);

    auto first = pads.connect(7);
    auto second = pads.connect(9);
    // Connecting a known device again returns the gamepad it already has and does not raise the
    // count.
    EXPECT_EQ(pads.connect(7), first);
    EXPECT_EQ(pads.numActiveGamepads(), 2);

    pads.buttonDown(9, GamepadInputID::START);
    pads.update();
    // The gamepad with the latest input becomes the last active one, whatever the order of
    // connecting.
    EXPECT_EQ(pads.lastActive(), second);
    EXPECT_TRUE(pads.lastActive()->justPressed(GamepadInputID::START));
    // Negative y is up, so a full -1.0 presses the digital up and leaves down alone.
    pads.leftStickY(7, -1.0);
    pads.update();
    EXPECT_EQ(pads.lastActive(), first);
    EXPECT_TRUE(first->justPressed(GamepadInputID::LEFT_STICK_DIGITAL_UP));
    EXPECT_FALSE(first->pressed(GamepadInputID::LEFT_STICK_DIGITAL_DOWN));

    // Unplugging the first frees id 0 for the next device; the count and the ids stay consistent.
    pads.disconnect(7);
    // The test's own reference keeps the object alive after the unplugging, and it can still be
    // asked whether it is connected.
    EXPECT_FALSE(first->connected());
    // The last active gamepad was the one unplugged. The answer becomes null and does not fall
    // back to the other one.
    EXPECT_EQ(pads.lastActive(), nullptr);
    EXPECT_EQ(pads.numActiveGamepads(), 1);
    EXPECT_EQ(pads.getByID(0), nullptr);
    EXPECT_EQ(pads.getByID(1), second);
    EXPECT_EQ(pads.getActiveGamepadIDs(), std::vector<int>{1});
    auto third = pads.connect(11);
    EXPECT_EQ(third->id(), 0);
    EXPECT_EQ(pads.getByID(0), third);
    // Ids come in ascending order, though id 0 was given out again after id 1.
    EXPECT_EQ(pads.getActiveGamepadIDs(), (std::vector<int>{0, 1}));
}

TEST(Mouse, WorldCoordinatesThroughLetterboxAndCamera) {
    struct Case {
        const char* name;
        double windowX, windowY;
        flx::Mouse::Letterbox box;
        flx::Mouse::CameraView camera;
        int x, y;
    };
    const flx::Mouse::CameraView plain{0, 0, 1280, 720, 1, {0, 0}};
    // The pointer goes from window to game by taking off the bar and dividing by the scale, then
    // away from the view's centre by 1 / zoom, then on by the scroll. For "zoom and scroll", x is
    // 640 + 640 / 2 + 30 = 990 and y is 360 + 360 / 2 + 40 = 580. For "zoom corner", x is 640 -
    // 640 / 0.9 = -71.1, which rounds down to -72.
    const std::vector<Case> cases = {
        {"identity", 100, 200, {}, plain, 100, 200},
        // A 1920 x 1200 window shows the game at 1.5 with bars of 60 above and below.
        {"letterbox", 960, 60 + 540, {0, 60, 1.5}, plain, 640, 360},
        {"scroll", 10, 20, {}, {0, 0, 1280, 720, 1, {100, -50}}, 110, -30},
        // Zoom 0.9 about the centre: the centre stays, the rest spreads out.
        {"zoom centre", 640, 360, {}, {0, 0, 1280, 720, 0.9, {0, 0}}, 640, 360},
        {"zoom corner", 0, 0, {}, {0, 0, 1280, 720, 0.9, {0, 0}}, -72, -40},
        {"zoom and scroll", 1280, 720, {}, {0, 0, 1280, 720, 2, {30, 40}}, 990, 580},
        {"whole pixels round down", 10.7, -0.5, {}, plain, 10, -1},
    };
    for (const Case& c : cases) {
        flx::Mouse mouse;
        mouse.move(c.windowX, c.windowY);
        mouse.update(c.box, c.camera);
        // Rounding goes down, not towards zero: -0.5 becomes -1, so the pixels on both sides of
        // zero are equally wide.
        EXPECT_EQ(mouse.x, c.x) << c.name;
        EXPECT_EQ(mouse.y, c.y) << c.name;
    }
}

TEST(Mouse, ButtonWheelAndOverlap) {
    flx::Mouse mouse;
    // Scrolled by 100 to the right, so world x is screen x plus 100.
    const flx::Mouse::CameraView camera{0, 0, 1280, 720, 1, {100, 0}};
    mouse.move(50, 50);
    mouse.buttonDown();
    mouse.scroll(1);
    mouse.scroll(-3);
    mouse.update({}, camera);
    EXPECT_TRUE(mouse.justPressed());
    // Wheel movement adds up between updates: 1 - 3 = -2.
    EXPECT_EQ(mouse.wheel, -2);
    mouse.update({}, camera);
    EXPECT_TRUE(mouse.pressed());
    EXPECT_FALSE(mouse.justPressed());
    // The wheel holds the movement of one step only, so an update without scrolling brings it back
    // to 0, while the button stays pressed.
    EXPECT_EQ(mouse.wheel, 0);
    mouse.buttonUp();
    mouse.update({}, camera);
    EXPECT_TRUE(mouse.justReleased());
    EXPECT_TRUE(mouse.visible);

    // The pointer sits at world (150, 50). A world-space box there overlaps; a box fixed on the
    // screen (scroll factor 0) is compared with the screen position (50, 50).
    EXPECT_TRUE(mouse.overlaps({140, 40, 20, 20}, {1, 1}, camera));
    // With scroll factor 0 the box covers 140 to 160 on the screen, and the pointer's screen x is
    // 50.
    EXPECT_FALSE(mouse.overlaps({140, 40, 20, 20}, {0, 0}, camera));
    EXPECT_TRUE(mouse.overlaps({40, 40, 20, 20}, {0, 0}, camera));
    // Half-open: the left and top edges are inside, the right and bottom edges are not.
    EXPECT_TRUE(mouse.overlaps({150, 50, 10, 10}, {1, 1}, camera));
    // This box ends at exactly (150, 50), where the pointer is, so the pointer is outside.
    EXPECT_FALSE(mouse.overlaps({140, 40, 10, 10}, {1, 1}, camera));
}

TEST(Mouse, OverlapsObjectsAndGroupsThroughTheLastCamera) {
    flx::Mouse mouse;
    mouse.move(50, 50);
    // The mouse keeps this camera: the calls below pass only an object or a group.
    mouse.update({}, {0, 0, 1280, 720, 1, {100, 0}});
    auto world = flx::make<flx::Object>(140, 40, 20, 20);
    auto fixed = flx::make<flx::Object>(140, 40, 20, 20);
    fixed->scrollFactor.set(0, 0);
    EXPECT_TRUE(mouse.overlaps(*world));
    EXPECT_FALSE(mouse.overlaps(*fixed));
    EXPECT_EQ(mouse.relativeTo(*world), flx::Point(10, 10));
    // A fixed object is measured from the screen position: 50 - 140 = -90. The world object above
    // is measured from world x 150, which gives 10.
    EXPECT_EQ(mouse.relativeTo(*fixed), flx::Point(-90, 10));

    flx::Group<flx::Basic> group;
    group.add(fixed);
    // A plain Basic has no box to hit, and the group check has to pass over it.
    group.add(flx::make<flx::Basic>());
    EXPECT_FALSE(mouse.overlaps(group));
    group.add(world);
    EXPECT_TRUE(mouse.overlaps(group));
    // The object stays in the group, but one that doesn't exist can't be hit.
    world->exists = false;
    EXPECT_FALSE(mouse.overlaps(group));
}
