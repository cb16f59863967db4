#pragma once

#include "flx/core/Ref.hpp"

#include <vector>

namespace flx {

class Camera;

// The root of everything a state holds: flags, an id and an optional own camera list.
class Basic {
public:
    Basic() = default;
    Basic(const Basic&) = delete;
    Basic& operator=(const Basic&) = delete;
    virtual ~Basic() = default;

    int ID = -1;
    bool exists = true;
    bool alive = true;
    bool active = true;
    bool visible = true;

    // Empty: the object draws into the default cameras as they are at draw time.
    std::vector<Ref<Camera>> cameras;

    virtual void update(double elapsed);
    virtual void draw();
    virtual void kill();
    virtual void revive();

    // Releases what the object holds; idempotent, and every later call stays safe.
    virtual void destroy();
    bool destroyed() const { return destroyed_; }

private:
    bool destroyed_ = false;
};

}  // namespace flx
