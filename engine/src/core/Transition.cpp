/*
 * Covers or uncovers a region of the screen with a soft-edged strip that slides across it. The
 * constructor works out where the strip starts and ends, places it and starts a tween, whose
 * completion calls onFinish. The strip's image is cached by its shape and colour, so later
 * transitions of the same size reuse it.
 */
#include "flx/core/Transition.hpp"

#include "flx/core/G.hpp"
#include "flx/render/GraphicsCache.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace flx {

namespace {

// A strip one pixel across: `length` cells of the colour and, after or before them, `edge` cells
// fading out away from them.
Ref<Graphic> coverStrip(bool vertical, bool edgeAfter, int length, int edge, Color color) {
    std::string key = fmt::format("transition:{}:{}:{}:{}:{:08X}", vertical, edgeAfter, length, edge, color.argb);
    if (GraphicsCache::has(key)) return GraphicsCache::get(key);
    int cells = length + edge;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(cells));
    for (int i = 0; i < cells; ++i) {
        // Counts cells into the fading part, negative while still in the solid part. With an edge
        // of 4 the cover falls 0.875, 0.625, 0.375, 0.125 going outwards.
        int intoEdge = edgeAfter ? i - length : edge - 1 - i;
        double cover = intoEdge < 0 ? 1.0 : 1.0 - (intoEdge + 0.5) / edge;
        pixels[std::size_t(i)] = color.withAlpha(int(std::lround(color.alpha() * cover))).argb;
    }
    auto graphic = GraphicsCache::put(key, vertical ? 1 : cells, vertical ? cells : 1, std::move(pixels));
    // Every screen change uses it again.
    graphic->persist = true;
    return graphic;
}

}  // namespace

Transition::Transition(const TransitionData& data, Direction direction, std::function<void()> onFinish) {
    Rect region = data.region;
    if (region.width <= 0 || region.height <= 0) region = {0, 0, double(G::width), double(G::height)};
    // Vertical wins when both components are set, and also when neither is; in the latter case
    // sign is 0 and the strip stays in place for the duration.
    bool vertical = data.direction.y != 0 || data.direction.x == 0;
    double way = vertical ? data.direction.y : data.direction.x;
    int sign = way > 0 ? 1 : way < 0 ? -1 : 0;
    int length = std::max(1, int(std::ceil(vertical ? region.height : region.width)));
    int edge = std::max(1, length / 2);
    // The soft edge leads when covering and trails when uncovering, so it is the part that crosses
    // the region in both cases.
    bool edgeAfter = (direction == Direction::OUT) == (sign >= 0);

    cover_ = make<Sprite>();
    cover_->loadGraphic(coverStrip(vertical, edgeAfter, length, edge, data.color));
    // The strip is one pixel across and gets stretched by scale, which must work from its corner.
    cover_->origin.set(0, 0);
    cover_->scrollFactor.set(0, 0);
    double start = vertical ? region.y : region.x;
    // The position at which the solid cells lie exactly over the region. For a height of 720
    // moving down, the edge is 360 and the travel 1080: OUT runs from -1080 to 0, IN from -360 to
    // 720.
    double covered = start - (edgeAfter ? 0 : edge);
    double travel = sign * double(length + edge);
    double from = direction == Direction::OUT ? covered - travel : covered;
    double to = direction == Direction::OUT ? covered : covered + travel;
    if (vertical) {
        cover_->scale.x = region.width;
        cover_->setPosition(region.x, from);
    } else {
        cover_->scale.y = region.height;
        cover_->setPosition(from, region.y);
    }
    add(cover_);

    TweenOptions options{.onComplete = [onFinish = std::move(onFinish)](Tween&) {
        if (onFinish) onFinish();
    }};
    if (vertical) {
        G::tweens.tween(cover_, {{&Object::y, to}}, data.duration, std::move(options));
    } else {
        G::tweens.tween(cover_, {{&Object::x, to}}, data.duration, std::move(options));
    }
}

void Transition::draw() {
    // Cameras render in list order, so the last one puts the cover above the others. It is looked
    // up at each draw because the list can change meanwhile.
    if (!G::cameras.list.empty()) cover_->cameras = {G::cameras.list.back()};
    SubState::draw();
}

}  // namespace flx
