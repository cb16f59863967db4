#pragma once

#include "flx/display/SpriteGroup.hpp"

#include <cstdint>
#include <string>

namespace flx {

// The base of the editor's widgets: a sprite group of its parts, with a name. A press goes to one
// widget only: the first that takes it in the step, and widget containers update the top-most
// first, so what is drawn over another gets the pointer before it.
class UIWidget : public SpriteGroup {
public:
    using SpriteGroup::SpriteGroup;

    std::string name;

    // While true the widget is drawn over its siblings and gets the pointer first (an open list).
    virtual bool raised() const { return false; }

protected:
    // The widget skins, drawn by the asset generator.
    static constexpr const char* SKIN_FOLDER = "assets/engine/ui/";
    // Labels and marks on the light skins.
    static constexpr std::uint32_t INK = 0xFF2A2733;

    static bool pointerOver(const Object& part);
    // This step's press, unless a widget above has taken it.
    static bool takePress();
    // A click on one part: a press taken over it arms it, the release over it clicks. Call once
    // per update; `armed` is the part's own flag.
    static bool clicked(const Object& part, bool& armed);
};

}  // namespace flx
