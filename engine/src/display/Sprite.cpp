/*
 * Draws an image or animation frame at a position, with scale, flips, tint and alpha. Loading goes
 * through setFrames, which takes the hitbox and origin from the frame. Draw picks the cameras and
 * drawInto turns the frame into one textured quad per camera, which the camera paints later.
 */
#include "flx/display/Sprite.hpp"

#include "flx/core/G.hpp"
#include "flx/display/Camera.hpp"
#include "flx/render/GraphicsCache.hpp"

#include <algorithm>
#include <cmath>

namespace flx {

Sprite::Sprite(double px, double py, const std::string& imagePath) : Object(px, py) {
    if (!imagePath.empty()) loadGraphic(imagePath);
}

// NaN would pass through clamp unchanged, so it is turned into 0 first.
void Sprite::setAlpha(double value) { alpha_ = std::isnan(value) ? 0 : std::clamp(value, 0.0, 1.0); }

Sprite& Sprite::loadGraphic(const std::string& path, bool animated, int frameWidth, int frameHeight) {
    return loadGraphic(GraphicsCache::get(path), animated, frameWidth, frameHeight);
}

Sprite& Sprite::loadGraphic(const Ref<Graphic>& graphic, bool animated, int frameWidth, int frameHeight) {
    if (!animated) {
        setFrames(AtlasFrames::single(graphic));
        return *this;
    }
    // Without a frame width, frames are taken as square: a 64 by 16 strip gets 16 by 16 frames.
    int w = frameWidth > 0 ? frameWidth : std::min(graphic->height(), graphic->width());
    int h = frameHeight > 0 ? frameHeight : graphic->height();
    setFrames(AtlasFrames::fromGrid(graphic, w, h));
    return *this;
}

Sprite& Sprite::makeGraphic(int width, int height, Color fill) {
    setFrames(AtlasFrames::single(GraphicsCache::solid(width, height, fill)));
    return *this;
}

// Resets size and origin to the new frame but leaves scale and offset alone, so a scaled sprite
// needs updateHitbox again afterwards.
void Sprite::setFrames(Ref<AtlasFrames> frames) {
    animation.setFrames(std::move(frames));
    width = frameWidth();
    height = frameHeight();
    origin.set(width / 2, height / 2);
}

double Sprite::frameWidth() const {
    const Frame* frame = animation.frame();
    return frame ? frame->sourceWidth : 0;
}

double Sprite::frameHeight() const {
    const Frame* frame = animation.frame();
    return frame ? frame->sourceHeight : 0;
}

// Fits the hitbox to the scaled image. A 100-wide frame at scale 0.5 gets width 50, offset 25 and
// origin 50; drawing then starts at x - 25 + 25, which is exactly x. Negative scales still give a
// positive size.
void Sprite::updateHitbox() {
    width = std::abs(scale.x) * frameWidth();
    height = std::abs(scale.y) * frameHeight();
    centerOffsets();
    origin.set(frameWidth() / 2, frameHeight() / 2);
}

void Sprite::setGraphicSize(double w, double h) {
    if (w <= 0 && h <= 0) return;
    double fw = frameWidth(), fh = frameHeight();
    if (fw <= 0 || fh <= 0) return;
    double sx = w / fw, sy = h / fh;
    // A side given as zero or less takes the other side's scale, which keeps the proportions: a
    // 200 by 100 frame sized to (100, 0) is scaled by 0.5 both ways.
    scale.set(w <= 0 ? sy : sx, h <= 0 ? sx : sy);
}

void Sprite::centerOffsets() { offset.set((frameWidth() - width) / 2, (frameHeight() - height) / 2); }

void Sprite::screenCenter(Axes axes) {
    // Uses the hitbox size, so a scaled sprite should have its hitbox updated first.
    if (axes != Axes::Y) x = (G::width - width) / 2;
    if (axes != Axes::X) y = (G::height - height) / 2;
}

// The middle of the unscaled frame, which differs from the hitbox's middle once the two sizes
// differ.
Point Sprite::getGraphicMidpoint() const { return {x + frameWidth() / 2, y + frameHeight() / 2}; }

void Sprite::update(double elapsed) {
    Object::update(elapsed);
    animation.update(elapsed);
}

void Sprite::draw() {
    const Frame* frame = animation.frame();
    double shownAlpha = alpha_ * inheritedAlpha_;
    if (!frame || shownAlpha <= 0) return;
    for (const auto& camera : G::cameras.targetsOf(*this)) {
        if (camera->visible) drawInto(*camera, *frame, shownAlpha);
    }
}

// Trim offset, then flip within the source size, then scale about the origin, then position,
// scroll and the camera's zoom about its centre.
void Sprite::drawInto(Camera& camera, const Frame& frame, double shownAlpha) const {
    const Animation* current = animation.curAnim();
    // The sprite's flip and the animation's cancel out when both are set.
    bool mirrorX = flipX != (current && current->flipX);
    bool mirrorY = flipY != (current && current->flipY);
    // A scroll factor of 0 keeps the sprite fixed on the camera, 1 moves it with the world, and
    // values between lag behind for parallax.
    double baseX = x - offset.x - camera.scroll.x * scrollFactor.x;
    double baseY = y - offset.y - camera.scroll.y * scrollFactor.y;
    double shownW = frame.shownWidth(), shownH = frame.shownHeight();
    // Corners run clockwise from the top-left, and the sheet corners below follow the same order,
    // so index i pairs a screen point with its texture point.
    const Point local[4] = {{0, 0}, {shownW, 0}, {shownW, shownH}, {0, shownH}};

    const Graphic& image = *frames()->graphic();
    double iw = std::max(image.width(), 1), ih = std::max(image.height(), 1);
    const Rect& r = frame.region;
    Point sheet[4] = {{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}};
    if (frame.rotated) {
        // Stored turned clockwise: the shown top-left is the region's top-right.
        Point turned[4] = {sheet[1], sheet[2], sheet[3], sheet[0]};
        std::copy(std::begin(turned), std::end(turned), std::begin(sheet));
    }

    Quad quad;
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (int i = 0; i < 4; ++i) {
        double qx = frame.offset.x + local[i].x;
        double qy = frame.offset.y + local[i].y;
        // Mirroring uses the untrimmed source size, so frames trimmed differently still flip about
        // one common axis.
        if (mirrorX) qx = frame.sourceWidth - qx;
        if (mirrorY) qy = frame.sourceHeight - qy;
        qx = origin.x + (qx - origin.x) * scale.x;
        qy = origin.y + (qy - origin.y) * scale.y;
        Point onScreen = camera.toGame(baseX + qx, baseY + qy);
        quad.corners[i] = Vertex{float(onScreen.x), float(onScreen.y), float(sheet[i].x / iw), float(sheet[i].y / ih)};
        // Flips and negative scales can put any corner leftmost or topmost, so the bounds are
        // gathered from all four.
        minX = std::min(minX, onScreen.x);
        maxX = std::max(maxX, onScreen.x);
        minY = std::min(minY, onScreen.y);
        maxY = std::max(maxY, onScreen.y);
    }
    // A quad that merely touches the camera's border counts as outside.
    if (maxX <= camera.x || maxY <= camera.y || minX >= camera.x + camera.width || minY >= camera.y + camera.height) {
        return;
    }
    quad.graphic = frames()->graphic();
    // The sprite's alpha replaces whatever alpha the tint colour carries: 0.5 becomes 128.
    quad.color = color.withAlpha(int(std::lround(shownAlpha * 255)));
    quad.smooth = antialiasing;
    camera.quads.push_back(std::move(quad));
}

void Sprite::destroy() {
    if (destroyed()) return;
    animation.destroy();
    Object::destroy();
}

}  // namespace flx
