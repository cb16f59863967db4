/*
 * Leaves a row of fading copies behind a sprite. Every few updates the target's look is stored at
 * the front of a queue and each copy shows the entry at its own index, so later copies show older
 * moments. Given a graphic of its own, the trail shows that in place of the target's frames.
 */
#include "flx/display/Trail.hpp"

namespace flx {

Trail::Trail(Ref<Sprite> target, Ref<Graphic> graphic, int length, int delayUpdates, double alpha, double diff)
    : delay(delayUpdates), target_(std::move(target)), ownFrames_(graphic ? AtlasFrames::single(graphic) : nullptr) {
    for (int k = 0; k < length; ++k) {
        auto copy = make<Sprite>();
        // With alpha 0.4 and diff 0.1 the copies get 0.4, 0.3, 0.2 and so on; setAlpha stops the
        // fall at 0.
        copy->setAlpha(alpha - k * diff);
        copy->visible = false;
        add(copy);
    }
}

void Trail::update(double elapsed) {
    Group<Sprite>::update(elapsed);
    // A delay of 3 takes a snapshot on every third update, and 1 or less on each.
    if (!target_ || ++counter_ < delay) return;
    counter_ = 0;
    snapshots_.push_front(snapshotOf(*target_));
    if (snapshots_.size() > members.size()) snapshots_.pop_back();
    for (std::size_t k = 0; k < members.size(); ++k) {
        // Copies without a snapshot yet stay hidden, so the trail grows from its front.
        if (members[k] && k < snapshots_.size()) show(*members[k], snapshots_[k]);
    }
}

Trail::Snapshot Trail::snapshotOf(const Sprite& sprite) const {
    const Animation* current = sprite.animation.curAnim();
    Snapshot snapshot;
    snapshot.frames = ownFrames_ ? ownFrames_ : sprite.frames();
    snapshot.frameIndex = ownFrames_ ? 0 : sprite.animation.frameIndex();
    snapshot.position = {sprite.x, sprite.y};
    // The animation's flip is folded in because the copy receives only a frame index, not the
    // animation.
    snapshot.flipX = sprite.flipX != (current && current->flipX);
    snapshot.flipY = sprite.flipY != (current && current->flipY);
    snapshot.scale = sprite.scale;
    snapshot.offset = sprite.offset;
    snapshot.origin = sprite.origin;
    return snapshot;
}

void Trail::show(Sprite& copy, const Snapshot& snapshot) const {
    if (!snapshot.frames) return;
    // setFrames resets size and origin, so it has to come before the origin is copied below.
    if (copy.frames() != snapshot.frames) copy.setFrames(snapshot.frames);
    copy.animation.setFrameIndex(snapshot.frameIndex);
    copy.setPosition(snapshot.position.x, snapshot.position.y);
    copy.flipX = snapshot.flipX;
    copy.flipY = snapshot.flipY;
    copy.scale = snapshot.scale;
    copy.offset = snapshot.offset;
    copy.origin = snapshot.origin;
    copy.scrollFactor = target_->scrollFactor;
    copy.antialiasing = target_->antialiasing;
    copy.visible = true;
}

void Trail::destroy() {
    if (destroyed()) return;
    target_ = nullptr;
    snapshots_.clear();
    Group<Sprite>::destroy();
}

}  // namespace flx
