/*
 * Lets a set of sprites be moved, scrolled, faded and drawn as one. Members hold world positions,
 * not relative ones, so sync compares the group's public fields with the values last passed on and
 * hands the difference to the members. Because those fields can be written directly, the methods
 * that depend on member positions call sync first.
 */
#include "flx/display/SpriteGroup.hpp"

#include "flx/core/G.hpp"

#include <algorithm>
#include <cmath>

namespace flx {

SpriteGroup::SpriteGroup(double px, double py) : Sprite(px, py), placedX_(px), placedY_(py) {}

void SpriteGroup::sync() {
    // Moving by the difference keeps each member's own movement: a group going from 10 to 15
    // shifts everyone by 5, wherever they are.
    double dx = x - placedX_, dy = y - placedY_;
    bool scrollChanged = scrollFactor != passedScroll_;
    bool camerasChanged = cameras != passedCameras_;
    if (dx == 0 && dy == 0 && !scrollChanged && !camerasChanged) return;
    placedX_ = x;
    placedY_ = y;
    passedScroll_ = scrollFactor;
    passedCameras_ = cameras;
    for (auto& member : group.members) {
        if (!member) continue;
        member->setPosition(member->x + dx, member->y + dy);
        // Passed on only when the group's value changes, so a member may keep a factor or cameras
        // set on it individually until then.
        if (scrollChanged) member->scrollFactor = scrollFactor;
        if (camerasChanged) member->cameras = cameras;
    }
}

void SpriteGroup::adopt(Sprite& member) {
    // A member arrives with a position relative to the group and leaves with one: in a group at
    // 100, 10 becomes 110, and remove turns it back into 10.
    member.setPosition(member.x + x, member.y + y);
    member.scrollFactor = scrollFactor;
    if (!cameras.empty()) member.cameras = cameras;
}

Ref<Sprite> SpriteGroup::add(Ref<Sprite> member) {
    // Any pending move must reach the old members before the new one joins; otherwise the
    // newcomer, already placed from the current x and y, would be shifted twice.
    sync();
    if (!member || group.contains(member)) return member;
    adopt(*member);
    return group.add(std::move(member));
}

Ref<Sprite> SpriteGroup::insert(std::size_t index, Ref<Sprite> member) {
    sync();
    if (!member || group.contains(member)) return member;
    adopt(*member);
    return group.insert(index, std::move(member));
}

Ref<Sprite> SpriteGroup::remove(const Ref<Sprite>& member, bool splice) {
    sync();
    if (!member || !group.contains(member)) return member;
    member->setPosition(member->x - x, member->y - y);
    return group.remove(member, splice);
}

void SpriteGroup::setPosition(double px, double py) {
    x = px;
    y = py;
    sync();
}

double SpriteGroup::boundsWidth() {
    sync();
    double left = INFINITY, right = -INFINITY;
    for (auto& member : group.members) {
        if (!member || !member->exists) continue;
        left = std::min(left, member->x);
        right = std::max(right, member->x + member->width);
    }
    // With no existing members the limits stay infinite and reversed, and the width is 0.
    return right > left ? right - left : 0;
}

double SpriteGroup::boundsHeight() {
    sync();
    double top = INFINITY, bottom = -INFINITY;
    for (auto& member : group.members) {
        if (!member || !member->exists) continue;
        top = std::min(top, member->y);
        bottom = std::max(bottom, member->y + member->height);
    }
    return bottom > top ? bottom - top : 0;
}

void SpriteGroup::screenCenter(Axes axes) {
    if (axes != Axes::Y) x = (G::width - boundsWidth()) / 2;
    if (axes != Axes::X) y = (G::height - boundsHeight()) / 2;
    sync();
}

void SpriteGroup::update(double elapsed) {
    // Skips Sprite::update because the group shows no frame of its own; motion comes before sync
    // so that members follow in the same step.
    Object::update(elapsed);
    sync();
    group.update(elapsed);
}

void SpriteGroup::draw() {
    sync();
    double saved = inheritedAlpha_;
    // Members multiply this into their own alpha, and nested groups compound: 0.5 inside 0.5 draws
    // at 0.25. It is restored for whatever is drawn next.
    inheritedAlpha_ *= alpha();
    group.draw();
    inheritedAlpha_ = saved;
}

void SpriteGroup::destroy() {
    if (destroyed()) return;
    group.destroy();
    Sprite::destroy();
}

}  // namespace flx
