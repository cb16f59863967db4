/*
 * Holds a view on the game: where it scrolls, which target it follows, and the flash and fade laid
 * over it. Sprites push their quads into the camera while drawing, and render later paints them in
 * that order. Update moves the view and runs the effects, calling their completion callbacks from
 * within.
 */
#include "flx/display/Camera.hpp"

#include "flx/core/G.hpp"
#include "flx/render/Renderer.hpp"

#include <algorithm>
#include <utility>

namespace flx {

namespace {
// The largest lerp allowed, the one whose factor in updateFollow comes to 1: at 120 updates a
// second it is 0.5, and 0.5 * 2 = 1.
double snapLerp() { return 60.0 / G::updateFramerate; }
}  // namespace

Camera::Camera(double px, double py, double w, double h, double z)
    : x(px), y(py), width(w > 0 ? w : G::width), height(h > 0 ? h : G::height), zoom(z != 0 ? z : 1),
      followLerp_(snapLerp()) {}

void Camera::follow(Ref<Object> followTarget, FollowStyle, double lerp) {
    target = std::move(followTarget);
    // A negative lerp asks for the target to be followed without lag.
    setFollowLerp(lerp < 0 ? snapLerp() : lerp);
}

void Camera::setFollowLerp(double lerp) { followLerp_ = std::clamp(lerp, 0.0, snapLerp()); }

void Camera::focusOn(Point point) { scroll.set(point.x - width / 2, point.y - height / 2); }

void Camera::flash(Color color, double duration, std::function<void()> onComplete, bool force) {
    if (!force && flashAlpha_ > 0) return;
    flashColor_ = color;
    // The duration is a divisor in update, so zero is raised to a tiny value and the flash ends on
    // the next step with any elapsed time.
    flashDuration_ = std::max(duration, 1e-6);
    flashAlpha_ = 1;
    flashComplete_ = std::move(onComplete);
}

void Camera::fade(Color color, double duration, bool fadeIn, std::function<void()> onComplete, bool force) {
    // Without force, a fade still running keeps going and the new callback is dropped.
    if (!force && !fadeComplete_) return;
    fadeColor_ = color;
    fadeDuration_ = std::max(duration, 1e-6);
    fadeIn_ = fadeIn;
    fadeAlpha_ = fadeIn ? 1 : 0;
    fadeComplete_ = false;
    fadeCompleteFn_ = std::move(onComplete);
}

void Camera::update(double elapsed) {
    updateFollow();
    if (flashAlpha_ > 0) {
        flashAlpha_ -= elapsed / flashDuration_;
        if (flashAlpha_ <= 0) {
            flashAlpha_ = 0;
            // The callback is taken out before it is called, so it can start another flash without
            // its new callback being wiped afterwards.
            if (auto done = std::exchange(flashComplete_, {})) done();
        }
    }
    if (!fadeComplete_) {
        fadeAlpha_ += (fadeIn_ ? -elapsed : elapsed) / fadeDuration_;
        if (fadeAlpha_ <= 0 || fadeAlpha_ >= 1) {
            fadeAlpha_ = std::clamp(fadeAlpha_, 0.0, 1.0);
            fadeComplete_ = true;
            if (auto done = std::exchange(fadeCompleteFn_, {})) done();
        }
    }
}

// The target's midpoint goes to the camera's centre; the lerp is per step, scaled so it means
// the same at any update rate.
void Camera::updateFollow() {
    if (!target) return;
    Point mid = target->getMidpoint();
    Point goal{mid.x - width / 2, mid.y - height / 2};
    if (followLerp_ >= snapLerp()) {
        scroll = goal;
        return;
    }
    double factor = followLerp_ * (G::updateFramerate / 60.0);
    scroll.x += (goal.x - scroll.x) * factor;
    scroll.y += (goal.y - scroll.y) * factor;
}

// The quad joins the list like a sprite's, so it hides what was drawn before it and lies behind
// what comes later.
void Camera::fillBackground(Color color) {
    Quad quad;
    quad.color = color;
    auto l = float(x), t = float(y), r = float(x + width), b = float(y + height);
    quad.corners = {Vertex{l, t}, Vertex{r, t}, Vertex{r, b}, Vertex{l, b}};
    quads.push_back(std::move(quad));
}

// Leaves quads untouched, so they must be cleared between frames or they pile up.
void Camera::render(Renderer& renderer) const {
    Rect area = viewport();
    renderer.setClip(area);
    if (bgColor.alpha() > 0) renderer.fill(area, bgColor);
    renderer.drawQuads(quads);
    if (flashAlpha_ > 0) renderer.fill(area, flashColor_.withAlpha(int(flashColor_.alpha() * flashAlpha_)));
    // A finished fade-out keeps its alpha at 1, so the view stays covered until a fade-in or
    // another forced or later fade resets it.
    if (fadeAlpha_ > 0) renderer.fill(area, fadeColor_.withAlpha(int(fadeColor_.alpha() * fadeAlpha_)));
}

}  // namespace flx
