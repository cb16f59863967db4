#pragma once

#include "flx/anim/AnimationController.hpp"
#include "flx/core/Object.hpp"
#include "flx/render/Graphic.hpp"
#include "flx/util/Color.hpp"
#include "flx/util/Point.hpp"

#include <string>

namespace flx {

class Camera;

// A positioned picture: one frame of its atlas, drawn at (x, y) - offset, scaled about origin,
// flipped, tinted and faded.
class Sprite : public Object {
public:
    // An image path loads it at once.
    explicit Sprite(double x = 0, double y = 0, const std::string& imagePath = "");

    Point offset;
    Point origin;
    Point scale{1, 1};
    bool flipX = false;
    bool flipY = false;
    // Linear sampling when on, nearest otherwise.
    bool antialiasing = false;
    // Multiplies the pixels' colour; its alpha is not used (see setAlpha).
    Color color = Color::WHITE;
    AnimationController animation;

    double alpha() const { return alpha_; }
    // Clamped to 0..1.
    void setAlpha(double value);

    // A single picture, or with animated set, cells of frameWidth x frameHeight (0: square cells
    // as high as the image).
    Sprite& loadGraphic(const std::string& path, bool animated = false, int frameWidth = 0, int frameHeight = 0);
    Sprite& loadGraphic(const Ref<Graphic>& graphic, bool animated = false, int frameWidth = 0, int frameHeight = 0);
    Sprite& makeGraphic(int width, int height, Color color = Color::WHITE);

    // Drops the animations and shows frame 0; the hitbox takes that frame's size, the origin
    // its centre.
    void setFrames(Ref<AtlasFrames> frames);
    const Ref<AtlasFrames>& frames() const { return animation.frames(); }

    // Untrimmed size of the frame shown now.
    double frameWidth() const;
    double frameHeight() const;

    void updateHitbox();
    // Scales to the size; a size <= 0 keeps the aspect of the other. The hitbox is left alone.
    void setGraphicSize(double width, double height = 0);
    void centerOffsets();
    enum class Axes { X, Y, XY };
    virtual void screenCenter(Axes axes = Axes::XY);
    // Position plus half the frame's untrimmed size: scale and offset play no part.
    Point getGraphicMidpoint() const;

    // Motion, then the animation.
    void update(double elapsed) override;
    void draw() override;
    void destroy() override;

protected:
    void drawInto(Camera& camera, const Frame& frame, double alpha) const;
    // Sprite groups multiply their alpha into the members they draw.
    static inline double inheritedAlpha_ = 1;

private:
    double alpha_ = 1;
};

}  // namespace flx
