#pragma once

#include "flx/core/Group.hpp"
#include "flx/display/Sprite.hpp"
#include "flx/render/Graphic.hpp"

#include <deque>

namespace flx {

// Fading copies of a sprite where it was: every `delay` updates it takes a snapshot of the
// target (position, frame, flips, scale, offset, origin); member k shows the k-th newest at
// alpha - k * diff. Members without a snapshot yet stay hidden. Add it before the target so that
// it draws behind.
class Trail : public Group<Sprite> {
public:
    // Without a graphic the copies show the target's own frames.
    explicit Trail(Ref<Sprite> target, Ref<Graphic> graphic = nullptr, int length = 4, int delay = 24,
                   double alpha = 0.3, double diff = 0.069);

    const Ref<Sprite>& target() const { return target_; }
    int delay;

    void update(double elapsed) override;
    void destroy() override;

private:
    struct Snapshot {
        Ref<AtlasFrames> frames;
        int frameIndex = 0;
        Point position;
        bool flipX = false;
        bool flipY = false;
        Point scale;
        Point offset;
        Point origin;
    };

    Snapshot snapshotOf(const Sprite& sprite) const;
    void show(Sprite& copy, const Snapshot& snapshot) const;

    Ref<Sprite> target_;
    Ref<AtlasFrames> ownFrames_;
    std::deque<Snapshot> snapshots_;
    int counter_ = 0;
};

}  // namespace flx
