#pragma once

#include "flx/core/Ref.hpp"
#include "flx/tween/Tween.hpp"
#include "flx/tween/TweenProperty.hpp"
#include "flx/util/Color.hpp"

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace flx {

// The running tweens, stepped in the tween phase of each update step. Tweens made during a pass
// (from a callback) are first stepped in the next one. Sub-states do not pause them; a state
// switch clears them.
class TweenManager {
public:
    // Moves several fields of one object at once, holding the object until the tween ends (see
    // Tween); the start values are read when the delay ends:
    //   tweens.tween(receptor, {{&Sprite::y, y + 10}, {&Sprite::alpha, 1}}, 1,
    //                {.ease = Ease::circOut, .startDelay = 0.5});
    template <typename T>
    Ref<Tween> tween(Ref<T> target, std::initializer_list<TweenProperty<T>> properties,
                     double duration, TweenOptions options = {});

    // Hands each value from `from` to `to` to `setter`.
    Ref<Tween> num(double from, double to, double duration, TweenOptions options,
                   std::function<void(double)> setter);

    // Colour blended channel by channel, alpha included.
    Ref<Tween> color(Color from, Color to, double duration, TweenOptions options,
                     std::function<void(Color)> setter);

    // The tween phase of one step: every tween advances, then the finished ones are removed and
    // get their onComplete, in the order they were made.
    void update(double elapsed);

    // Cancels every tween (at a state switch).
    void clear();

    // Tweens not yet finished or cancelled.
    std::size_t size() const;

private:
    Ref<Tween> add(double duration, TweenOptions options, Tween::Motion motion);

    std::vector<Ref<Tween>> tweens_;
};

template <typename T>
Ref<Tween> TweenManager::tween(Ref<T> target, std::initializer_list<TweenProperty<T>> properties,
                               double duration, TweenOptions options) {
    struct Field {
        TweenProperty<T> property;
        double from = 0;
    };
    auto fields = std::make_shared<std::vector<Field>>();
    for (const TweenProperty<T>& property : properties) fields->push_back({property});
    Tween::Motion motion{
        [target, fields] {
            for (Field& field : *fields) field.from = field.property.of(*target);
        },
        [target, fields](double scale) {
            for (Field& field : *fields) {
                field.property.of(*target) = field.from + (field.property.to - field.from) * scale;
            }
        },
    };
    return add(duration, std::move(options), std::move(motion));
}

}  // namespace flx
