/*
 * A box with a label that flips checked on a click; the widget's width takes in the label. The
 * callback runs first, then the event goes out with checked as the callback left it.
 */
#include "flx/ui/UICheckBox.hpp"

#include "flx/ui/UIEventHandler.hpp"

#include <algorithm>

namespace flx {

UICheckBox::UICheckBox(double px, double py, const std::string& label, double labelWidth) : UIWidget(px, py) {
    box_ = make<Sprite>();
    box_->loadGraphic(std::string(SKIN_FOLDER) + "checkbox.png", true, int(BOX_SIZE), int(BOX_SIZE));
    label_ = make<Text>(BOX_SIZE + LABEL_GAP, 0, labelWidth, label, 8);
    label_->setColor(INK);
    label_->y = (BOX_SIZE - label_->height) / 2;
    width = BOX_SIZE + LABEL_GAP + labelWidth;
    height = std::max(BOX_SIZE, label_->height);
    add(box_);
    add(label_);
}

void UICheckBox::update(double elapsed) {
    UIWidget::update(elapsed);
    if (!clicked(*this, armed_)) return;
    checked = !checked;
    if (callback) {
        auto run = callback;
        run();
    }
    UIEventHandler::send("click_check_box", *this, checked);
}

void UICheckBox::draw() {
    // Set at each draw, so a change of checked made outside update() shows as well.
    box_->animation.setFrameIndex(checked ? 1 : 0);
    UIWidget::draw();
}

}  // namespace flx
