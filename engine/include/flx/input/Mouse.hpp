#pragma once

#include "flx/input/ButtonStates.hpp"
#include "flx/input/InputState.hpp"
#include "flx/util/Point.hpp"
#include "flx/util/Rect.hpp"

#include <cstdint>
#include <type_traits>

namespace flx {

class Object;
template <typename T>
class Group;

// The pointer, its left button and its wheel. Events give window coordinates; each step turns
// them into world coordinates through the window's letterbox and the default camera.
class Mouse {
public:
    // Where the game picture sits in the window: game = (window - offset) / scale.
    struct Letterbox {
        double offsetX = 0;
        double offsetY = 0;
        double scale = 1;
    };
    // A camera's place on the game screen, its scroll and its zoom about its centre.
    struct CameraView {
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
        double zoom = 1;
        Point scroll;
    };

    void move(double windowX, double windowY);
    void buttonDown();
    void buttonUp();
    // Wheel notches, positive when rolled away from the user; summed until the next step.
    void scroll(int notches);

    void update(const Letterbox& letterbox, const CameraView& camera);
    void reset();

    // World position in the camera given to the last update, in whole pixels.
    int x = 0;
    int y = 0;
    // Notches of this step, 0 when the wheel did not move.
    int wheel = 0;
    // Shows the system cursor; the platform applies it.
    bool visible = true;

    bool pressed() const { return button_.check(0, InputState::PRESSED); }
    bool justPressed() const { return button_.check(0, InputState::JUST_PRESSED); }
    bool justReleased() const { return button_.check(0, InputState::JUST_RELEASED); }

    // Position on the game screen, before any camera.
    Point screenPosition() const { return screen_; }
    // Exact world position as seen through a camera.
    Point worldPosition(const CameraView& camera) const;
    // Whether the pointer is over a hitbox at world position (hitbox.x, hitbox.y) drawn through
    // the camera with the scroll factor. Left and top edges are inside, right and bottom are not.
    bool overlaps(const Rect& hitbox, const Point& scrollFactor, const CameraView& camera) const;
    // The same against an object's hitbox and scroll factor, through the camera given to the
    // last update.
    bool overlaps(const Object& object) const;
    // The pointer from the object's top-left corner, as the object is drawn through that camera.
    Point relativeTo(const Object& object) const;
    // Whether it overlaps any existing member that is an object.
    template <typename T>
    bool overlaps(const Group<T>& group) const {
        for (std::size_t i = 0; i < group.members.size(); ++i) {
            const auto& member = group.members[i];
            if (!member || !member->exists) continue;
            if constexpr (std::is_base_of_v<Object, T>) {
                if (overlaps(static_cast<const Object&>(*member))) return true;
            } else if (auto* object = dynamic_cast<const Object*>(member.get()); object && overlaps(*object)) {
                return true;
            }
        }
        return false;
    }

    // Counts the updates and resets, so that readers can tell one step's states from the next.
    std::uint64_t generation() const { return generation_; }

private:
    Point window_;
    Point screen_;
    int pendingWheel_ = 0;
    ButtonStates button_{1};
    CameraView camera_;
    std::uint64_t generation_ = 0;
};

}  // namespace flx
