#pragma once

#include "flx/core/Group.hpp"
#include "flx/display/Sprite.hpp"

namespace flx {

// A group that is itself a positioned sprite. Members keep world positions: adding one offsets
// it by the group's position, and moving the group moves them all. The group's alpha multiplies
// theirs as drawn; its scroll factor and camera list pass on to current and later members.
// Position, scroll factor and cameras set as fields are passed on before the next update, draw,
// add or size query.
class SpriteGroup : public Sprite {
public:
    explicit SpriteGroup(double x = 0, double y = 0);

    Group<Sprite> group;
    std::vector<Ref<Sprite>>& members() {
        sync();
        return group.members;
    }
    std::size_t length() const { return group.length(); }

    Ref<Sprite> add(Ref<Sprite> member);
    Ref<Sprite> insert(std::size_t index, Ref<Sprite> member);
    // The member goes back to coordinates relative to the group.
    Ref<Sprite> remove(const Ref<Sprite>& member, bool splice = false);
    void clear() { group.clear(); }

    void setPosition(double px, double py) override;
    // Bounding box of the visible-or-not existing members; 0 when empty.
    double boundsWidth();
    double boundsHeight();
    void screenCenter(Axes axes = Axes::XY) override;

    void update(double elapsed) override;
    void draw() override;
    void destroy() override;

private:
    void sync();
    void adopt(Sprite& member);

    double placedX_;
    double placedY_;
    Point passedScroll_{1, 1};
    std::vector<Ref<Camera>> passedCameras_;
};

}  // namespace flx
