#pragma once

#include "flx/ui/UIWidget.hpp"

#include <string>

namespace flx {

// A named container of widgets, such as the content of one tab. Members are placed relative to
// it. The last added is drawn on top and so gets the pointer first; a raised member (an open list)
// goes before all of them and is drawn over them.
class UI : public UIWidget {
public:
    explicit UI(const std::string& name = "");

    void update(double elapsed) override;
    void draw() override;
};

}  // namespace flx
