#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace flx {

// One field of a T that a property tween moves, with its end value. The field is named by a
// member pointer, also one of a base class ({&Sprite::alpha, 0}), or, for a nested or computed
// field, by a lambda returning a reference ({[](Sprite& s) -> double& { return s.scale.x; }, 2}).
template <typename T>
class TweenProperty {
public:
    template <typename Accessor>
        requires std::is_invocable_r_v<double&, Accessor&, T&>
    TweenProperty(Accessor accessor, double end) : to(end), field_(std::move(accessor)) {}

    double& of(T& target) const { return field_(target); }

    double to;

private:
    std::function<double&(T&)> field_;
};

}  // namespace flx
