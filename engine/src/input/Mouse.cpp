/*
 * Collects pointer events in window pixels and, once per update, turns them into button states,
 * wheel movement and world coordinates. The camera given to update is kept for the overloads that
 * take only an object.
 */
#include "flx/input/Mouse.hpp"

#include "flx/core/Object.hpp"

#include <cmath>

namespace flx {

void Mouse::move(double windowX, double windowY) { window_.set(windowX, windowY); }

void Mouse::buttonDown() { button_.press(0); }

void Mouse::buttonUp() { button_.release(0); }

void Mouse::scroll(int notches) { pendingWheel_ += notches; }

void Mouse::update(const Letterbox& letterbox, const CameraView& camera) {
    button_.update();
    ++generation_;
    camera_ = camera;
    wheel = pendingWheel_;
    pendingWheel_ = 0;
    double scale = letterbox.scale > 0 ? letterbox.scale : 1;
    // Must come before worldPosition, which reads screen_.
    screen_.set((window_.x - letterbox.offsetX) / scale, (window_.y - letterbox.offsetY) / scale);
    Point world = worldPosition(camera);
    // Floor keeps the grid even below zero: -0.5 becomes -1, where a plain cast would give 0.
    x = static_cast<int>(std::floor(world.x));
    y = static_cast<int>(std::floor(world.y));
}

void Mouse::reset() {
    button_.reset();
    wheel = 0;
    pendingWheel_ = 0;
    ++generation_;
}

Point Mouse::worldPosition(const CameraView& camera) const {
    double zoom = camera.zoom != 0 ? camera.zoom : 1;
    double centreX = camera.width / 2;
    double centreY = camera.height / 2;
    // Zoom works about the camera's centre. With width 640, zoom 2, camera x 0 and scroll 100,
    // screen x 480 gives (480 - 320) / 2 + 320 + 100 = 500.
    return {(screen_.x - camera.x - centreX) / zoom + centreX + camera.scroll.x,
            (screen_.y - camera.y - centreY) / zoom + centreY + camera.scroll.y};
}

bool Mouse::overlaps(const Rect& hitbox, const Point& scrollFactor,
                     const CameraView& camera) const {
    Point world = worldPosition(camera);
    // Both sides are compared relative to the camera, the hitbox moved by its own share of the
    // scroll.
    Rect onCamera{hitbox.x - camera.scroll.x * scrollFactor.x,
                  hitbox.y - camera.scroll.y * scrollFactor.y, hitbox.width, hitbox.height};
    return onCamera.contains(world.x - camera.scroll.x, world.y - camera.scroll.y);
}

bool Mouse::overlaps(const Object& object) const {
    return overlaps({object.x, object.y, object.width, object.height}, object.scrollFactor, camera_);
}

Point Mouse::relativeTo(const Object& object) const {
    Point world = worldPosition(camera_);
    return {world.x - camera_.scroll.x * (1 - object.scrollFactor.x) - object.x,
            world.y - camera_.scroll.y * (1 - object.scrollFactor.y) - object.y};
}

}  // namespace flx
