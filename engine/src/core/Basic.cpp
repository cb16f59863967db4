/*
 * Keeps the life-cycle flags of an object: revive undoes a kill, but does nothing after destroy.
 */
#include "flx/core/Basic.hpp"

namespace flx {

void Basic::update(double) {}

void Basic::draw() {}

void Basic::kill() {
    alive = false;
    exists = false;
}

void Basic::revive() {
    if (destroyed_) return;
    alive = true;
    exists = true;
}

void Basic::destroy() {
    destroyed_ = true;
    exists = false;
    cameras.clear();
}

}  // namespace flx
