#pragma once

#include "flx/input/Key.hpp"

#include <functional>
#include <string>
#include <vector>

namespace flx {

// The keyboard's text channel. It is on while a text field has the keyboard focus; then the
// platform queues what is typed (UTF-8, as SDL's text input gives it) and the editing keys, with
// their repeats, for that field to take in its update. Game keys still reach G::keys: a screen
// that must not act on them while text is typed asks active().
class TextInput {
public:
    // Typed text, or with text empty an editing key (BACKSPACE, DELETE, LEFT, RIGHT, HOME, END,
    // ENTER).
    struct Edit {
        std::string text;
        Key key = Key::NONE;
    };

    // Each drops whatever was queued, so nothing typed for one field reaches the next.
    static void start();
    static void stop();
    static bool active() { return active_; }

    // Called by the platform; ignored while off.
    static void type(const std::string& utf8);
    static void editKey(Key key);
    static bool isEditKey(Key key);

    // Everything queued since the last take, in the order it came.
    static std::vector<Edit> take();

    // Told of every change between on and off; the platform switches SDL's text input with it.
    static inline std::function<void(bool on)> onActiveChanged;

private:
    static void setActive(bool on);

    static inline bool active_ = false;
    static inline std::vector<Edit> queued_;
};

}  // namespace flx
