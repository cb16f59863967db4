/*
 * A one-line text field with a caret. While the field has the focus, update() takes edits from
 * TextInput, apply() changes text_ and caret_, and layOut() works out which part fits and places
 * the label and caret mark. caret_ and scroll_ are byte offsets into text_, scroll_ being the
 * first byte shown. The fields share focused_, so at most one has the focus, and TextInput is
 * started and stopped as it changes hands.
 */
#include "flx/ui/UIInputText.hpp"

#include "flx/core/G.hpp"
#include "flx/render/FontRasterizer.hpp"
#include "flx/util/Utf8.hpp"

#include <cmath>

namespace flx {

namespace {

// One line: control characters would break it or draw nothing, so they show as spaces.
std::string shown(const std::string& text) {
    std::string line = text;
    for (char& c : line) {
        // The cast matters where char is signed: bytes of multi-byte UTF-8 characters would be
        // negative there and turn into spaces.
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    }
    return line;
}

}  // namespace

UIInputText::UIInputText(double px, double py, double w, const std::string& text, int size) : UIWidget(px, py) {
    label_ = make<Text>(1, 1, 0, "", size);
    label_->setColor(INK);
    width = w;
    height = label_->height + 2;
    back_ = make<UI9SliceSprite>(0, 0, std::string(SKIN_FOLDER) + "input.png", 1, width, height);
    caretMark_ = make<Sprite>();
    caretMark_->makeGraphic(1, std::max(1, int(label_->height) - 2 * Text::GUTTER), INK);
    caretMark_->visible = false;
    add(back_);
    add(label_);
    add(caretMark_);
    setText(text);
}

// Gives up the focus without calling onCommit, so focused_ does not outlive the field and no
// handler runs during destruction.
UIInputText::~UIInputText() {
    if (focused_ == this) {
        focused_ = nullptr;
        TextInput::stop();
    }
}

void UIInputText::setText(const std::string& text) {
    text_ = text;
    caret_ = text_.size();
    layOut();
}

void UIInputText::setFocus(bool focus) {
    if (focus == hasFocus()) return;
    if (focus) {
        // The old field stops TextInput and commits before this one calls start(); the other way
        // round, input would end up stopped.
        if (focused_) focused_->setFocus(false);
        focused_ = this;
        TextInput::start();
        layOut();
        return;
    }
    focused_ = nullptr;
    TextInput::stop();
    layOut();
    // Called last, when the focus is already gone, so a handler may give it to another field.
    if (onCommit) {
        auto commit = onCommit;
        commit();
    }
}

void UIInputText::update(double elapsed) {
    UIWidget::update(elapsed);
    if (G::mouse.justPressed()) {
        if (pointerOver(*this) && takePress()) {
            setFocus(true);
            placeCaretAt(G::mouse.relativeTo(*label_).x);
        } else {
            setFocus(false);
        }
    }
    if (!hasFocus()) return;
    std::vector<TextInput::Edit> edits = TextInput::take();
    for (const TextInput::Edit& edit : edits) {
        apply(edit);
        // Enter may have handed the focus on.
        if (!hasFocus()) break;
    }
    if (!edits.empty()) layOut();
}

void UIInputText::apply(const TextInput::Edit& edit) {
    if (!edit.text.empty()) {
        text_.insert(caret_, edit.text);
        caret_ += edit.text.size();
        return;
    }
    switch (edit.key) {
        case Key::BACKSPACE: {
            std::size_t from = Utf8::previous(text_, caret_);
            text_.erase(from, caret_ - from);
            caret_ = from;
            break;
        }
        case Key::DELETE: text_.erase(caret_, Utf8::next(text_, caret_) - caret_); break;
        case Key::LEFT: caret_ = Utf8::previous(text_, caret_); break;
        case Key::RIGHT: caret_ = Utf8::next(text_, caret_); break;
        case Key::HOME: caret_ = 0; break;
        case Key::END: caret_ = text_.size(); break;
        case Key::ENTER:
            if (onCommit) {
                auto commit = onCommit;
                commit();
            }
            break;
        default: break;
    }
}

// Takes off one pixel of border and one gutter on each side; at least 1, however narrow the field.
double UIInputText::innerWidth() const { return std::max(1.0, width - 2 - 2 * Text::GUTTER); }

double UIInputText::widthOf(std::size_t from, std::size_t to) const {
    if (to <= from) return 0;
    return FontRasterizer::lineWidth(*Fonts::find(label_->font()), label_->size(), shown(text_.substr(from, to - from)));
}

// Tries each character boundary from scroll_ on and keeps the nearest, the earlier one on a tie.
// With boundaries at 0, 6 and 12, a click at 8 puts the caret at 6.
void UIInputText::placeCaretAt(double labelX) {
    double wanted = labelX - Text::GUTTER;
    std::size_t best = scroll_;
    double bestDistance = std::abs(wanted);
    for (std::size_t at = scroll_; at < text_.size();) {
        at = Utf8::next(text_, at);
        double w = widthOf(scroll_, at);
        if (std::abs(wanted - w) < bestDistance) {
            best = at;
            bestDistance = std::abs(wanted - w);
        }
        if (w > innerWidth()) break;
    }
    caret_ = best;
    layOut();
}

// Moves the window to hold the caret first, then fills it to the right. With characters 6 wide and
// a room of 20, three are shown. To be called after changes to text_, caret_ or the focus.
void UIInputText::layOut() {
    double room = innerWidth();
    if (caret_ < scroll_) scroll_ = caret_;
    if (widthOf(scroll_, caret_) > room) {
        // Back from the caret as far as fits, so a long text is never measured character by
        // character from its start.
        scroll_ = caret_;
        for (std::size_t from = Utf8::previous(text_, scroll_); scroll_ > 0 && widthOf(from, caret_) <= room;
             from = Utf8::previous(text_, from)) {
            scroll_ = from;
            if (from == 0) break;
        }
    }
    std::size_t end = scroll_;
    while (end < text_.size()) {
        std::size_t next = Utf8::next(text_, end);
        if (widthOf(scroll_, next) > room) break;
        end = next;
    }
    label_->setText(shown(text_.substr(scroll_, end - scroll_)));
    caretMark_->setPosition(label_->x + Text::GUTTER + widthOf(scroll_, caret_), label_->y + Text::GUTTER);
    caretMark_->visible = hasFocus();
}

// The destructor makes the same test of focused_, so after destroy() it does not stop TextInput
// for a field focused since.
void UIInputText::destroy() {
    if (destroyed()) return;
    if (focused_ == this) {
        focused_ = nullptr;
        TextInput::stop();
    }
    UIWidget::destroy();
}

}  // namespace flx
