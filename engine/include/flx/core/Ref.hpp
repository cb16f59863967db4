#pragma once

#include <memory>

namespace flx {

// Everything on screen is shared: groups, tweens and timers keep what they hold alive.
template <typename T>
using Ref = std::shared_ptr<T>;

template <typename T>
using WeakRef = std::weak_ptr<T>;

template <typename T, typename... Args>
Ref<T> make(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace flx
