/*
 * Drives the UI widgets with simulated mouse, keyboard and text input and checks their state and
 * the events they raise. The fixture puts widgets on a Screen inside a Harness; input is queued by
 * the helpers and takes effect when a frame runs. Widgets report to the Screen, which stores each
 * event and then lets a test react to it. Many tests walk through a table of cases on one widget,
 * where a case starts from what the one before it left, so their order matters.
 */
#include "flx/assets/Assets.hpp"
#include "flx/core/G.hpp"
#include "flx/input/TextInput.hpp"
#include "flx/testing/Harness.hpp"
#include "flx/ui/Button.hpp"
#include "flx/ui/UI.hpp"
#include "flx/ui/UICheckBox.hpp"
#include "flx/ui/UIDropDownMenu.hpp"
#include "flx/ui/UIEventHandler.hpp"
#include "flx/ui/UIInputText.hpp"
#include "flx/ui/UINumericStepper.hpp"
#include "flx/ui/UITabMenu.hpp"

#include "Pictures.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using flx::make;
using flx::Ref;
using flx::UIEventData;

namespace {

// One recorded widget event. Equality also compares which type the data holds, so a number never
// equals a flag, and expected values have to be written as 1.0 rather than 1.
struct Event {
    std::string id;
    std::string sender;
    UIEventData data;
    bool operator==(const Event&) const = default;
};

// Used by GoogleTest to print events when a comparison fails; data that is neither a number nor a
// flag is left out.
std::ostream& operator<<(std::ostream& out, const Event& e) {
    out << e.id << " from '" << e.sender << "'";
    if (auto* number = std::get_if<double>(&e.data)) out << " " << *number;
    if (auto* flag = std::get_if<bool>(&e.data)) out << " " << (*flag ? "true" : "false");
    return out;
}

// A screen that records the widget events it receives.
class Screen : public flx::State, public flx::UIEventHandler {
public:
    std::vector<Event> events;
    std::function<void(const std::string& id, flx::Basic& sender)> react;

    // Stores the event before calling react, so the list keeps the order of arrival even when the
    // reaction changes the widget. A sender that is not a UIWidget is listed as "?".
    void getEvent(const std::string& id, flx::Basic& sender, const UIEventData& data) override {
        auto* widget = dynamic_cast<flx::UIWidget*>(&sender);
        events.push_back({id, widget ? widget->name : "?", data});
        if (react) react(id, sender);
    }
};

class UITest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The widgets take their skins from the asset
    // library, so it has to be loaded before any of them is made.
    static void SetUpTestSuite() {
        flx::Assets::reset();
        flx::Assets::setRootPath(std::string(MORV_BUILD_ROOT) + "/");
        flx::Assets::setLibraryPath("default", std::string(MORV_BUILD_ROOT) + "/manifest/default.json");
        flx::Assets::loadLibrary("default");
    }
    static void TearDownTestSuite() { flx::Assets::reset(); }

    // Declared before the harness because members are initialised in this order and the harness is
    // built from the screen. Each test gets a fresh pair.
    Ref<Screen> screen = make<Screen>();
    flx::testing::Harness harness{screen};

    // A whole click: press, a step, release, a step.
    void click(double x, double y) {
        press(x, y);
        harness.releaseMouse();
        harness.frame();
    }
    // Leaves the button held, so a test can move the pointer before it releases.
    void press(double x, double y) {
        harness.moveMouse(int(x), int(y));
        harness.pressMouse();
        harness.frame();
    }
    // Aims 2 px inside the top left corner unless told otherwise. The position of the part is used
    // as a screen position, which fits as long as the part is not shifted by a scrolled camera.
    void clickOn(const flx::Object& part, double dx = 2, double dy = 2) { click(part.x + dx, part.y + dy); }
    // Press and release fall into separate frames, so a widget sees the key go down before it
    // comes up.
    void key(SDL_Scancode code, bool repeat = false) {
        harness.pressKey(code, repeat);
        harness.frame();
        harness.releaseKey(code);
        harness.frame();
    }
    // Sends the whole text before a single frame, so a widget has to take several characters in
    // one step.
    void type(const std::string& text) {
        harness.typeText(text);
        harness.frame();
    }
    template <typename T>
    Ref<T> place(Ref<T> widget) {
        // The frame after adding lets the widget update once before the test reads its position or
        // clicks on it.
        screen->add(widget);
        harness.frame();
        return widget;
    }
};

}  // namespace

TEST_F(UITest, ButtonFiresOnReleaseOverItAfterAPressOnIt) {
    int clicks = 0;
    auto button = place(make<flx::Button>(100, 100, "Save", [&] { ++clicks; }));
    EXPECT_EQ(button->width, 80);
    EXPECT_EQ(button->label()->text(), "Save");

    struct Case {
        const char* name;
        double pressX, releaseX;
        int clicks;
    };
    const std::vector<Case> cases = {
        {"press and release over it", 110, 170, 1},
        {"released outside", 110, 300, 0},
        {"pressed outside, released over it", 300, 110, 0},
        {"right edge is outside", 180, 180, 0},
    };
    for (const Case& c : cases) {
        clicks = 0;
        press(c.pressX, 110);
        // Pressing alone must not fire, even in the case that ends in a click.
        EXPECT_EQ(clicks, 0) << c.name;
        // The button spans 100 to 180 with its right edge excluded: a release at 170 counts, one
        // at 180 does not.
        harness.moveMouse(int(c.releaseX), 110);
        harness.releaseMouse();
        harness.frame();
        EXPECT_EQ(clicks, c.clicks) << c.name;
    }
    // Without a callback it is only drawn.
    button->onClick = nullptr;
    click(110, 110);
    // Covers all clicks above as well: a plain button calls its callback but raises no event on
    // the screen.
    EXPECT_TRUE(screen->events.empty());
}

TEST_F(UITest, CheckBoxTogglesOnClicksOfBoxOrLabelAndRaisesItsEventAfterTheCallback) {
    auto box = place(make<flx::UICheckBox>(10, 30, "Must hit section", 100));
    box->name = "check_mustHit";
    std::vector<std::string> order;
    // Reads the box inside the callback, which shows that the new state is set before the callback
    // runs.
    box->callback = [&] { order.push_back(box->checked ? "callback on" : "callback off"); };
    screen->react = [&](const std::string& id, flx::Basic&) { order.push_back(id); };
    EXPECT_EQ(box->getLabel()->text(), "Must hit section");

    struct Case {
        const char* name;
        double x;
        bool checked;
    };
    const std::vector<Case> cases = {
        {"box", 15, true},
        {"label", 60, false},
        {"past the label width", 130, false},
    };
    for (const Case& c : cases) {
        screen->events.clear();
        click(c.x, 36);
        EXPECT_EQ(box->checked, c.checked) << c.name;
        std::vector<Event> expected;
        // The clicks at 15 and 60 hit the box and its label and raise one event each, carrying the
        // new state. The one at 130 misses, so nothing is expected.
        if (c.x < 128) expected.push_back({"click_check_box", "check_mustHit", c.checked});
        EXPECT_EQ(screen->events, expected) << c.name;
    }
    EXPECT_EQ(order, (std::vector<std::string>{"callback on", "click_check_box", "callback off", "click_check_box"}));

    // Setting the state from code is silent; only clicks raise the event.
    screen->events.clear();
    box->checked = true;
    harness.frame();
    EXPECT_TRUE(screen->events.empty());
}

TEST_F(UITest, NumericStepperStepsClampsAndTakesTypedNumbers) {
    // Steps by 0.5 from 1, within 1 to 5000, and shows one decimal.
    auto stepper = place(make<flx::UINumericStepper>(10, 65, 0.5, 1, 1, 5000, 1));
    stepper->name = "song_bpm";
    // The plus button follows the field and the minus button comes one button width later; the 5
    // px put the pointer inside each.
    double plusX = stepper->x + flx::UINumericStepper::FIELD_WIDTH + 5;
    double minusX = plusX + flx::UINumericStepper::BUTTON_SIZE;
    double fieldX = stepper->x + 5;
    double rowY = stepper->y + 8;

    struct Case {
        const char* name;
        std::function<void()> act;
        double value;
        std::string shown;
        std::vector<Event> events;
    };
    // Buttons raise a click event and then a change event, typed numbers an edit event and then a
    // change event, and setValue raises none. A click that cannot lower the value any further
    // still raises both: 1.5 goes to 1, then 0.5 is held at 1.
    const std::vector<Case> cases = {
        {"plus", [&] { click(plusX, rowY); }, 1.5, "1.5",
         {{"click_numeric_stepper", "song_bpm", 1.5}, {"change_numeric_stepper", "song_bpm", 1.5}}},
        {"minus twice stops at the minimum", [&] { click(minusX, rowY); click(minusX, rowY); }, 1, "1",
         {{"click_numeric_stepper", "song_bpm", 1.0}, {"change_numeric_stepper", "song_bpm", 1.0},
          {"click_numeric_stepper", "song_bpm", 1.0}, {"change_numeric_stepper", "song_bpm", 1.0}}},
        {"set from code clamps silently", [&] { stepper->setValue(99999); }, 5000, "5000", {}},
        {"NaN leaves the value", [&] { stepper->setValue(NAN); }, 5000, "5000", {}},
        {"typed and entered",
         [&] {
             click(fieldX, rowY);
             key(SDL_SCANCODE_END);
             // Four backspaces remove "5000". The value then keeps 150.25 in full while the field
             // rounds it to "150.3".
             for (int i = 0; i < 4; ++i) key(SDL_SCANCODE_BACKSPACE);
             type("150.25");
             key(SDL_SCANCODE_RETURN);
         },
         150.25, "150.3",
         {{"edit_numeric_stepper", "song_bpm", 150.25}, {"change_numeric_stepper", "song_bpm", 150.25}}},
        {"typed above the maximum, committed by leaving the field",
         [&] {
             click(fieldX, rowY);
             key(SDL_SCANCODE_HOME);
             // The field shows "150.3", so a 9 in front makes 9150.3. Leaving the field commits
             // it, held to the maximum, and the events carry the 5000 and not the typed number.
             type("9");
             click(600, 600);
         },
         5000, "5000",
         {{"edit_numeric_stepper", "song_bpm", 5000.0}, {"change_numeric_stepper", "song_bpm", 5000.0}}},
        {"not a number is put back",
         [&] {
             click(fieldX, rowY);
             // With the letter in it the text is no number, so Return restores "5000" and raises
             // nothing.
             type("x");
             key(SDL_SCANCODE_RETURN);
         },
         5000, "5000", {}},
        {"focus in and out without typing", [&] { click(fieldX, rowY); click(600, 600); }, 5000, "5000", {}},
    };
    for (const Case& c : cases) {
        screen->events.clear();
        c.act();
        EXPECT_DOUBLE_EQ(stepper->value(), c.value) << c.name;
        EXPECT_EQ(stepper->field()->text(), c.shown) << c.name;
        EXPECT_EQ(screen->events, c.events) << c.name;
    }

    // The handler may set the value during the change event; the field shows what it set.
    auto length = place(make<flx::UINumericStepper>(10, 200, 4, 0, 0, 999, 0));
    length->name = "section_length";
    screen->react = [&](const std::string& id, flx::Basic& sender) {
        auto& s = dynamic_cast<flx::UINumericStepper&>(sender);
        // With <= 4 this would call itself without end if setValue raised a change event; it
        // relies on setValue being silent.
        if (id == "change_numeric_stepper" && s.value() <= 4) s.setValue(4);
    };
    // Minus on 0 would give -4, which is held at 0. The handler then turns that into 4, and the
    // field has to show the 4 instead of the value from before the event.
    click(length->x + flx::UINumericStepper::FIELD_WIDTH + 5 + flx::UINumericStepper::BUTTON_SIZE, length->y + 8);
    EXPECT_EQ(length->value(), 4);
    EXPECT_EQ(length->field()->text(), "4");
    // Shown rounded to no decimals.
    length->setValue(0.1);
    EXPECT_EQ(length->field()->text(), "0");
}

TEST_F(UITest, InputTextTakesWhateverIsTypedWhileFocused) {
    auto input = place(make<flx::UIInputText>(10, 10, 70, "Test", 8));
    // The field has no focus yet, so the text is dropped and text input is still off.
    type("ignored");
    EXPECT_EQ(input->text(), "Test");
    EXPECT_FALSE(flx::TextInput::active());

    // Near the right end: the caret goes after the last character.
    click(input->x + input->width - 3, input->y + 4);
    EXPECT_TRUE(input->hasFocus());
    EXPECT_TRUE(flx::TextInput::active());
    EXPECT_EQ(input->caretIndex(), 4u);

    struct Case {
        const char* name;
        std::function<void()> act;
        std::string text;
        // Counted in bytes, not characters: "Testy\xC3\xA9" is six characters but puts the caret
        // at 7. Backspace removes both bytes of the last one and brings it back to 5.
        std::size_t caret;
    };
    // Longer than the 70 px field can show, to check that the text itself is not cut to what fits.
    const std::string longText(5000, 'w');
    const std::vector<Case> cases = {
        {"typed at the caret", [&] { type("y\xC3\xA9"); }, "Testy\xC3\xA9", 7},
        {"backspace takes a whole character", [&] { key(SDL_SCANCODE_BACKSPACE); }, "Testy", 5},
        {"left, home, delete",
         [&] {
             key(SDL_SCANCODE_LEFT);
             key(SDL_SCANCODE_HOME);
             key(SDL_SCANCODE_DELETE);
         },
         "esty", 0},
        {"right, end", [&] { key(SDL_SCANCODE_RIGHT); key(SDL_SCANCODE_END); }, "esty", 4},
        {"held backspace repeats",
         [&] {
             // One press and two repeats before a single frame: each has to count by itself, which
             // takes "esty" down to "e".
             harness.pressKey(SDL_SCANCODE_BACKSPACE);
             harness.pressKey(SDL_SCANCODE_BACKSPACE, true);
             harness.pressKey(SDL_SCANCODE_BACKSPACE, true);
             harness.frame();
             harness.releaseKey(SDL_SCANCODE_BACKSPACE);
             harness.frame();
         },
         "e", 1},
        {"control characters, stray bytes and slashes are text", [&] { type("\t/../\x80\x7F"); },
         "e\t/../\x80\x7F", 8},
        {"any length", [&] { type(longText); }, "e\t/../\x80\x7F" + longText, 5008},
        {"set from code", [&] { input->setText("bf"); }, "bf", 2},
    };
    for (const Case& c : cases) {
        // The text and the caret carry over from case to case. The 8 bytes left by the stray
        // characters plus 5000 typed ones give the caret 5008.
        c.act();
        EXPECT_EQ(input->text(), c.text) << c.name;
        EXPECT_EQ(input->caretIndex(), c.caret) << c.name;
    }
    // The shown part of a long text ends at the caret and fits the field.
    input->setText(longText);
    // The shown part is measured after a frame has run.
    harness.frame();
    EXPECT_LE(input->label()->width, input->width);
    EXPECT_GT(input->label()->text().size(), 3u);

    // A click outside drops the focus and turns text input off, so what is typed next must not
    // arrive.
    click(300, 300);
    EXPECT_FALSE(input->hasFocus());
    EXPECT_FALSE(flx::TextInput::active());
    type("late");
    EXPECT_EQ(input->text(), longText);
}

TEST_F(UITest, FocusMovesBetweenTextInputs) {
    auto first = place(make<flx::UIInputText>(10, 10, 70));
    auto second = place(make<flx::UIInputText>(10, 40, 70));
    clickOn(*first);
    type("a");
    clickOn(*second);
    EXPECT_FALSE(first->hasFocus());
    EXPECT_TRUE(second->hasFocus());
    // One focused field is kept for the whole class, so focusing the second takes the focus from
    // the first.
    EXPECT_EQ(flx::UIInputText::focused(), second.get());
    type("b");
    // Past the end of its text: the caret goes after it.
    clickOn(*first, first->width - 3);
    type("c");
    EXPECT_EQ(first->text(), "ac");
    EXPECT_EQ(second->text(), "b");

    // A focused field that goes away gives the keyboard back.
    screen->remove(first, true);
    // The test still holds a reference after the removal, so the object is alive here and can be
    // destroyed by hand.
    first->destroy();
    EXPECT_EQ(flx::UIInputText::focused(), nullptr);
    EXPECT_FALSE(flx::TextInput::active());
}

TEST_F(UITest, DropDownChoosesAnEntryAndItsOpenListHoldsThePointer) {
    std::vector<std::string> chosen;
    auto group = make<flx::UI>("Song");
    int resets = 0;
    group->add(make<flx::Button>(10, 50, "Reset", [&] { ++resets; }));
    // The second argument makes the ids the positions in the list, so "dad" has id "1" and "bf"
    // starts as the selected "0".
    auto list = make<flx::UIDropDownMenu>(10, 10, flx::UIDropDownMenu::makeStrIdLabelArray({"bf", "dad", "gf", "pico"}, true),
                                          [&](const std::string& id) { chosen.push_back(id); });
    group->add(list);
    place(group);
    EXPECT_EQ(list->selectedLabel(), "bf");
    EXPECT_EQ(list->selectedId(), "0");
    const double rowHeight = flx::UIDropDownMenu::ROW_HEIGHT;
    // Middle of an entry. The header takes the first row height, so entry 1 is centred 2.5 row
    // heights below the top of the menu.
    auto rowY = [&](int row) { return list->y + rowHeight * (row + 1) + rowHeight / 2; };

    struct Case {
        const char* name;
        std::function<void()> act;
        bool open;
        // All ids chosen so far, not just those of this case: "1" stays in the list after the
        // second case, and opening or closing adds nothing.
        std::vector<std::string> chosen;
        std::string label;
    };
    const std::vector<Case> cases = {
        {"header opens", [&] { clickOn(*list); }, true, {}, "bf"},
        // Row 1 lies over the Reset button, which the open list keeps from the click.
        {"second entry", [&] { click(list->x + 30, rowY(1)); }, false, {"1"}, "dad"},
        {"header again", [&] { clickOn(*list); }, true, {"1"}, "dad"},
        {"a press elsewhere closes it", [&] { click(600, 600); }, false, {"1"}, "dad"},
        {"open, header closes", [&] { clickOn(*list); clickOn(*list); }, false, {"1"}, "dad"},
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_EQ(list->isOpen(), c.open) << c.name;
        EXPECT_EQ(chosen, c.chosen) << c.name;
        EXPECT_EQ(list->selectedLabel(), c.label) << c.name;
    }
    // The click on the second entry fell on the Reset button too, but the open list took it. With
    // the list closed the same spot reaches the button.
    EXPECT_EQ(resets, 0);
    click(20, rowY(1));
    EXPECT_EQ(resets, 1);

    // A label that is not among the entries is still taken and shown as the selected one.
    list->setSelectedLabel("spooky");
    EXPECT_EQ(list->selectedLabel(), "spooky");
    EXPECT_EQ(list->selectedId(), "");
}

TEST_F(UITest, DropDownListLongerThanTheScreenScrollsWithTheWheel) {
    std::vector<std::string> labels;
    for (int i = 0; i < 40; ++i) labels.push_back("character " + std::to_string(i));
    std::string chosen;
    auto list = place(make<flx::UIDropDownMenu>(10, 400, flx::UIDropDownMenu::makeStrIdLabelArray(labels, true),
                                                [&](const std::string& id) { chosen = id; }));
    clickOn(*list);
    ASSERT_TRUE(list->isOpen());
    // Rows below the header down to the bottom of the 720-px screen: 15.
    const double rowHeight = flx::UIDropDownMenu::ROW_HEIGHT;
    // The pointer has to be over the open list, which starts below the header at 400.
    harness.moveMouse(40, 500);
    // 40 entries with 15 shown leave 25 as the last possible first row. Scrolling down far beyond
    // that stops at 25, and one notch up gives 24.
    for (int notches : {-3, -30, 1}) {
        harness.scrollWheel(notches);
        harness.frame();
    }
    EXPECT_EQ(list->firstShown(), 24u);
    // Hits the fifteenth row below the header, which is entry 24 + 14 = 38.
    click(40, list->y + rowHeight * 15 + 5);
    EXPECT_EQ(chosen, "38");
    EXPECT_EQ(list->selectedLabel(), "character 38");
}

TEST_F(UITest, TabMenuOrdersTabsByNameAndShowsOnlyTheSelectedGroup) {
    auto menu = make<flx::UITabMenu>(std::vector<flx::StrNameLabel>{{"Song", "Song"}, {"Section", "Section"}, {"Note", "Note"}});
    menu->resize(300, 400);
    menu->x = 640;
    menu->y = 20;
    menu->scrollFactor.set(0, 0);
    place(menu);
    // No group has been added yet, so no tab is selected; the first one becomes selected once
    // groups are there.
    EXPECT_EQ(menu->selectedTab(), -1);
    // Fixed on the screen while the camera looks elsewhere; groups added later stay fixed too.
    flx::G::camera->scroll.set(500, -300);

    std::vector<std::string> pressed;
    std::vector<Ref<flx::UI>> groups;
    for (const char* name : {"Song", "Section", "Note"}) {
        auto group = make<flx::UI>(name);
        // The name is captured by value because the loop variable is gone by the time the button
        // is clicked.
        group->add(make<flx::Button>(10, 10, name, [&pressed, name] { pressed.push_back(name); }));
        menu->addGroup(group);
        groups.push_back(group);
    }
    auto song = make<flx::UIInputText>(10, 100, 70, "Test");
    groups[0]->add(song);
    harness.frame();
    EXPECT_EQ(menu->selectedTab(), 0);

    for (int i = 0; i < 3; ++i) {
        menu->setSelectedTab(i);
        // The tabs were given as Song, Section, Note but stand in alphabetical order, and the
        // indices follow that order.
        EXPECT_EQ(menu->selectedTabName(), (std::vector<std::string>{"Note", "Section", "Song"})[std::size_t(i)]);
    }
    // There is no tab 3, so the selection stays at 2.
    menu->setSelectedTab(3);
    EXPECT_EQ(menu->selectedTab(), 2);

    // The content starts under the tabs; the same spot hits the shown group's button only.
    const double buttonX = 640 + 15, buttonY = 20 + flx::UITabMenu::TAB_HEIGHT + 15;
    // Song is selected at this point, so its button answers. After the click on the first tab the
    // same spot reaches the button of Note.
    click(buttonX, buttonY);
    click(640 + 50, 30);  // the first of three 100-px tabs
    EXPECT_EQ(menu->selectedTabName(), "Note");
    click(buttonX, buttonY);
    click(640 + 250, 30);
    EXPECT_EQ(menu->selectedTabName(), "Song");
    EXPECT_EQ(pressed, (std::vector<std::string>{"Song", "Note"}));

    // Leaving a tab takes the focus from its field.
    clickOn(*song);
    EXPECT_TRUE(song->hasFocus());
    menu->setSelectedTab(0);
    EXPECT_FALSE(song->hasFocus());
    EXPECT_FALSE(flx::TextInput::active());
}

TEST_F(UITest, PictureOfATabMenuHoldingOneOfEachWidget) {
    auto menu = make<flx::UITabMenu>(std::vector<flx::StrNameLabel>{{"Song", "Song"}, {"Section", "Section"}, {"Note", "Note"}});
    menu->resize(300, 400);
    menu->x = 640;
    menu->y = 20;
    auto song = make<flx::UI>("Song");
    auto input = make<flx::UIInputText>(10, 10, 70, "Test", 8);
    song->add(input);
    auto check = make<flx::UICheckBox>(10, 25, "Has voice track", 100);
    check->checked = true;
    song->add(check);
    song->add(make<flx::Button>(110, 8, "Save"));
    song->add(make<flx::UINumericStepper>(10, 65, 0.1, 1, 1, 5000, 1));
    auto players = make<flx::UIDropDownMenu>(10, 100, flx::UIDropDownMenu::makeStrIdLabelArray({"bf", "dad", "gf", "pico"}, true));
    song->add(players);
    song->add(make<flx::UICheckBox>(10, 200, "Mute Instrumental (in editor)", 100));
    menu->addGroup(song);
    menu->addGroup(make<flx::UI>("Section"));
    menu->addGroup(make<flx::UI>("Note"));
    place(menu);
    // In alphabetical order Song is the last of the three tabs.
    menu->setSelectedTab(2);
    clickOn(*input);
    type("Song");
    clickOn(*players);
    // Puts the pointer over the open list so that the picture shows an entry under it.
    harness.moveMouse(int(players->x + 30), int(players->y + 50));
    // The press on the list took the focus away; given back from code to show the caret.
    input->setFocus(true);
    harness.frame();
    // Giving the focus back from code is not a press elsewhere, so the list is still open for the
    // picture.
    ASSERT_TRUE(players->isOpen());

    // The picture is written only when a path is given; the checks below run either way, on a
    // capture of their own.
    if (auto path = testsupport::picturePath("ui-widgets.png")) {
        EXPECT_TRUE(harness.savePng(*path));
    }
    flx::testing::Image image = harness.capture();
    // The panel's fill shows, and no skin fell back to the magenta placeholder.
    EXPECT_EQ(image.at(640 + 150, 20 + 380), flx::Color(0xFFD9D5E3));
    // Goes over the whole 300 by 400 panel and stops at the first magenta pixel, naming its
    // position.
    for (int py = 20; py < 420; ++py) {
        for (int px = 640; px < 940; ++px) ASSERT_NE(image.at(px, py), flx::Color(flx::Color::MAGENTA)) << px << "," << py;
    }
}
