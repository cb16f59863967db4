#pragma once

#include "flx/text/Text.hpp"
#include "flx/ui/UI9SliceSprite.hpp"
#include "flx/ui/UIWidget.hpp"

#include <functional>
#include <string>

namespace flx {

// A push button with its label centred on it. onClick runs when a press that began on the
// button is released over it; a button without one is only drawn.
class Button : public UIWidget {
public:
    static constexpr double WIDTH = 80;
    static constexpr double HEIGHT = 20;

    Button(double x = 0, double y = 0, const std::string& label = "", std::function<void()> onClick = nullptr);

    std::function<void()> onClick;

    const Ref<Text>& label() const { return label_; }

    void update(double elapsed) override;

private:
    enum Look { NORMAL, HIGHLIGHT, PRESSED };

    Ref<UI9SliceSprite> plate_;
    Ref<Text> label_;
    bool armed_ = false;
};

}  // namespace flx
