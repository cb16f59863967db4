/*
 * A labelled push button that picks one of three plate frames from the pointer's state and runs
 * onClick on a click.
 */
#include "flx/ui/Button.hpp"

namespace flx {

Button::Button(double px, double py, const std::string& label, std::function<void()> click)
    : UIWidget(px, py), onClick(std::move(click)) {
    width = WIDTH;
    height = HEIGHT;
    plate_ = make<UI9SliceSprite>(0, 0, std::string(SKIN_FOLDER) + "button.png", 3, WIDTH, HEIGHT);
    label_ = make<Text>(0, 0, WIDTH, label, 8);
    label_->setColor(INK);
    label_->setAlignment(TextAlign::CENTER);
    label_->y = (HEIGHT - label_->height) / 2;
    add(plate_);
    add(label_);
}

void Button::update(double elapsed) {
    UIWidget::update(elapsed);
    bool click = clicked(*this, armed_);
    bool over = pointerOver(*this);
    plate_->animation.setFrameIndex(armed_ && over ? PRESSED : over ? HIGHLIGHT : NORMAL);
    if (click && onClick) {
        // Runs a copy, so a handler that replaces onClick does not destroy the function it is
        // running in.
        auto run = onClick;
        run();
    }
}

}  // namespace flx
