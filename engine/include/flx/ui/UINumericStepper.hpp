#pragma once

#include "flx/ui/UIInputText.hpp"
#include "flx/ui/UIWidget.hpp"

namespace flx {

// A number field with a plus and a minus button. The value is kept as computed and shown rounded
// to `decimals` places. Every value it takes is clamped to [min, max]. A click on plus or minus
// steps it and raises "click_numeric_stepper"; a number typed into the field and committed (Enter
// or leaving the field) sets it and raises "edit_numeric_stepper"; each is followed by
// "change_numeric_stepper". The handler may set the value again. Setting it from code raises
// nothing.
class UINumericStepper : public UIWidget {
public:
    static constexpr double FIELD_WIDTH = 40;
    static constexpr double BUTTON_SIZE = 16;

    UINumericStepper(double x = 0, double y = 0, double stepSize = 1, double defaultValue = 0, double min = -999,
                     double max = 999, int decimals = 0);
    ~UINumericStepper() override;

    double stepSize;
    double min;
    double max;
    int decimals;

    double value() const { return value_; }
    // A NaN leaves the value as it is.
    void setValue(double value);

    const Ref<UIInputText>& field() const { return field_; }

    void update(double elapsed) override;

private:
    std::string shownText() const;
    void step(double by);
    void commitTyped();
    void raise(const char* id);

    double value_ = 0;
    Ref<UIInputText> field_;
    Ref<Sprite> plus_;
    Ref<Sprite> minus_;
    bool plusArmed_ = false;
    bool minusArmed_ = false;
};

}  // namespace flx
