#pragma once

#include "flx/core/Object.hpp"
#include "flx/render/Quad.hpp"
#include "flx/util/Color.hpp"
#include "flx/util/Point.hpp"
#include "flx/util/Rect.hpp"

#include <functional>
#include <vector>

namespace flx {

class Renderer;

// A view of the world into a rectangle of the game. scroll is the world point at the top-left
// at zoom 1; zoom scales about the camera's centre.
class Camera {
public:
    enum class FollowStyle { LOCKON };

    // A width or height of 0 takes the game's; a zoom of 0 means 1.
    Camera(double x = 0, double y = 0, double width = 0, double height = 0, double zoom = 0);

    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double zoom = 1;
    Point scroll;
    Color bgColor = Color::BLACK;
    bool visible = true;
    Ref<Object> target;

    // Snaps at the default; clamped to 0 .. 60 / updateFramerate.
    void follow(Ref<Object> target, FollowStyle style = FollowStyle::LOCKON, double lerp = -1);
    double followLerp() const { return followLerp_; }
    void setFollowLerp(double lerp);

    // Centres the point at once.
    void focusOn(Point point);

    // Ignored while a flash shows, unless forced.
    void flash(Color color = Color::WHITE, double duration = 1, std::function<void()> onComplete = {},
               bool force = false);
    // Out: the cover grows to full and stays. In: it starts full and clears. Ignored while a
    // fade runs, unless forced.
    void fade(Color color = Color::BLACK, double duration = 1, bool fadeIn = false,
              std::function<void()> onComplete = {}, bool force = false);
    double flashAlpha() const { return flashAlpha_; }
    double fadeAlpha() const { return fadeAlpha_; }

    // Follow, flash and fade; the camera phase of a step.
    void update(double elapsed);

    // World point (already scrolled by the object's factor) to game pixels.
    Point toGame(double localX, double localY) const {
        return {x + width / 2 + (localX - width / 2) * zoom, y + height / 2 + (localY - height / 2) * zoom};
    }
    Rect viewport() const { return {x, y, width, height}; }

    // The quads of the frame being drawn, in draw order.
    std::vector<Quad> quads;
    // An untextured quad over the whole camera (a sub-state's background).
    void fillBackground(Color color);
    void render(Renderer& renderer) const;

private:
    void updateFollow();

    double followLerp_;
    Color flashColor_;
    double flashDuration_ = 0;
    double flashAlpha_ = 0;
    std::function<void()> flashComplete_;
    Color fadeColor_;
    double fadeDuration_ = 0;
    double fadeAlpha_ = 0;
    bool fadeIn_ = false;
    bool fadeComplete_ = true;
    std::function<void()> fadeCompleteFn_;
};

}  // namespace flx
