/*
 * A number field with plus and minus buttons. Clicks and typed text both go through setValue(),
 * which bounds the number and rewrites the field, and then through raise(), which sends the
 * specific event followed by the general change event. A direct call of setValue() sends neither.
 */
#include "flx/ui/UINumericStepper.hpp"

#include "flx/ui/UIEventHandler.hpp"
#include "flx/util/Haxe.hpp"
#include "flx/util/Math.hpp"

#include <cmath>
#include <cstdlib>

namespace flx {

namespace {

// A whole text that reads as one finite number, blanks around it allowed.
std::optional<double> parseNumber(const std::string& text) {
    const char* start = text.c_str();
    char* end = nullptr;
    double value = std::strtod(start, &end);
    if (end == start) return std::nullopt;
    while (*end == ' ' || *end == '\t') ++end;
    // The length is compared too, because strtod stops at a zero byte inside the string. "12 "
    // passes, while "12a" and "inf" do not.
    if (*end != '\0' || end != start + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

UINumericStepper::UINumericStepper(double px, double py, double stepSize, double defaultValue, double min,
                                   double max, int decimals)
    : UIWidget(px, py), stepSize(stepSize), min(min), max(max), decimals(decimals) {
    field_ = make<UIInputText>(0, 0, FIELD_WIDTH);
    field_->y = (BUTTON_SIZE - field_->height) / 2;
    std::string skin = std::string(SKIN_FOLDER) + "stepper.png";
    plus_ = make<Sprite>(FIELD_WIDTH + 1, 0);
    plus_->loadGraphic(skin, true, int(BUTTON_SIZE), int(BUTTON_SIZE));
    minus_ = make<Sprite>(FIELD_WIDTH + 1 + BUTTON_SIZE, 0);
    minus_->loadGraphic(skin, true, int(BUTTON_SIZE), int(BUTTON_SIZE));
    minus_->animation.setFrameIndex(1);
    width = FIELD_WIDTH + 1 + 2 * BUTTON_SIZE;
    height = std::max(BUTTON_SIZE, field_->height);
    add(field_);
    add(plus_);
    add(minus_);
    field_->onCommit = [this] { commitTyped(); };
    setValue(defaultValue);
}

// The field may be held elsewhere; its commit must not call back into a dead stepper.
UINumericStepper::~UINumericStepper() { field_->onCommit = nullptr; }

void UINumericStepper::setValue(double value) {
    // NaN leaves value_ as it was. With min 0 and max 10, 12 becomes 10, and the field is
    // rewritten to match.
    if (!std::isnan(value)) value_ = Math::bound(value, min, max);
    field_->setText(shownText());
}

// Only the text is rounded; value_ keeps its digits, so small steps still add up.
std::string UINumericStepper::shownText() const { return Haxe::string(Math::roundDecimal(value_, decimals)); }

void UINumericStepper::update(double elapsed) {
    UIWidget::update(elapsed);
    if (clicked(*plus_, plusArmed_)) step(stepSize);
    if (clicked(*minus_, minusArmed_)) step(-stepSize);
}

void UINumericStepper::step(double by) {
    setValue(value_ + by);
    raise("click_numeric_stepper");
}

// Leaving the field without typing changes nothing; text that is not a number is put back.
void UINumericStepper::commitTyped() {
    // Compares texts, not numbers: with two decimals, a value_ of 0.126 shows as 0.13, and reading
    // that back would change it.
    if (field_->text() == shownText()) return;
    std::optional<double> typed = parseNumber(field_->text());
    if (!typed) {
        field_->setText(shownText());
        return;
    }
    setValue(*typed);
    raise("edit_numeric_stepper");
}

void UINumericStepper::raise(const char* id) {
    UIEventHandler::send(id, *this, value_);
    UIEventHandler::send("change_numeric_stepper", *this, value_);
}

}  // namespace flx
