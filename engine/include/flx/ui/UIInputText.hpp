#pragma once

#include "flx/input/TextInput.hpp"
#include "flx/text/Text.hpp"
#include "flx/ui/UI9SliceSprite.hpp"
#include "flx/ui/UIWidget.hpp"

#include <cstddef>
#include <functional>
#include <string>

namespace flx {

// A one-line text field. A click on it gives it the keyboard focus and puts the caret under the
// pointer; a click anywhere else takes the focus away. While it has the focus it takes what is
// typed through the platform's text input, and Backspace, Delete, Left, Right, Home and End edit
// at the caret. Whatever is typed is kept as it came, however long; the field shows the part
// around the caret. One field has the focus at a time, and TextInput::active() tells the game.
class UIInputText : public UIWidget {
public:
    UIInputText(double x = 0, double y = 0, double width = 150, const std::string& text = "", int size = 8);
    ~UIInputText() override;

    const std::string& text() const { return text_; }
    // Puts the caret at the end; runs no callback.
    void setText(const std::string& text);

    bool hasFocus() const { return focused_ == this; }
    void setFocus(bool focus);
    // The field with the focus, or null.
    static UIInputText* focused() { return focused_; }

    // A byte offset into text(), always between two characters.
    std::size_t caretIndex() const { return caret_; }

    // Runs on Enter and when the field loses the focus.
    std::function<void()> onCommit;

    const Ref<Text>& label() const { return label_; }

    void update(double elapsed) override;
    void destroy() override;

private:
    void apply(const TextInput::Edit& edit);
    void placeCaretAt(double worldX);
    // Scrolls so the caret shows and redraws the shown part and the caret.
    void layOut();
    double innerWidth() const;
    double widthOf(std::size_t from, std::size_t to) const;

    static inline UIInputText* focused_ = nullptr;

    std::string text_;
    std::size_t caret_ = 0;
    // Where the shown part starts.
    std::size_t scroll_ = 0;
    Ref<UI9SliceSprite> back_;
    Ref<Text> label_;
    Ref<Sprite> caretMark_;
};

}  // namespace flx
