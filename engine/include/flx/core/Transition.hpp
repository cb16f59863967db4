#pragma once

#include "flx/core/State.hpp"
#include "flx/core/TransitionData.hpp"
#include "flx/display/Sprite.hpp"

#include <functional>

namespace flx {

// A transition playing as a sub-state, drawn on the top-most camera so that it covers every
// other. The fade kind moves a cover along the direction with a linear tween on G::tweens: OUT
// slides it in until the region is covered, IN slides it away from covering the region. Its soft
// edge faces the way it moves on OUT, and trails on IN. onFinish runs from the tween when the
// move ends, whether or not the sub-state is still open.
class Transition : public SubState {
public:
    enum class Direction { IN, OUT };

    Transition(const TransitionData& data, Direction direction, std::function<void()> onFinish);

    const Ref<Sprite>& cover() const { return cover_; }
    void draw() override;

private:
    Ref<Sprite> cover_;
};

}  // namespace flx
