#pragma once

#include "flx/text/Text.hpp"
#include "flx/ui/UIWidget.hpp"

#include <functional>
#include <string>

namespace flx {

// A box with a label to its right. A click on either toggles `checked`, runs the callback and
// then raises "click_check_box" with the new state; setting `checked` from code does neither.
class UICheckBox : public UIWidget {
public:
    static constexpr double BOX_SIZE = 16;
    static constexpr double LABEL_GAP = 2;

    UICheckBox(double x = 0, double y = 0, const std::string& label = "", double labelWidth = 100);

    bool checked = false;
    std::function<void()> callback;

    const Ref<Text>& getLabel() const { return label_; }

    void update(double elapsed) override;
    void draw() override;

private:
    Ref<Sprite> box_;
    Ref<Text> label_;
    bool armed_ = false;
};

}  // namespace flx
