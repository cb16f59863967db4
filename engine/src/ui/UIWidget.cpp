#include "flx/ui/UIWidget.hpp"

#include "flx/core/G.hpp"

#include <cstdint>

namespace flx {

namespace {

// The mouse generation whose press a widget has taken; 0 is never a step's.
std::uint64_t pressTakenIn = 0;

}  // namespace

bool UIWidget::pointerOver(const Object& part) { return G::mouse.overlaps(part); }

bool UIWidget::takePress() {
    if (!G::mouse.justPressed() || pressTakenIn == G::mouse.generation()) return false;
    pressTakenIn = G::mouse.generation();
    return true;
}

bool UIWidget::clicked(const Object& part, bool& armed) {
    bool over = pointerOver(part);
    if (G::mouse.justPressed() && over && takePress()) armed = true;
    bool click = armed && G::mouse.justReleased() && over;
    if (!G::mouse.pressed()) armed = false;
    return click;
}

}  // namespace flx
