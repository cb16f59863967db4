#pragma once

#include "Controls.hpp"
#include "KeyboardScheme.hpp"

#include "flx/core/Ref.hpp"
#include "flx/util/Signal.hpp"

// A player slot: its number and its controls. Every screen reads the first slot's controls.
class PlayerSettings {
public:
    // Controls named "player" + number, with the scheme applied without reset.
    PlayerSettings(int id, KeyboardScheme scheme);

    const int id;
    const flx::Ref<Controls> controls;

    void setKeyboardScheme(KeyboardScheme scheme);

    static inline int numPlayers = 0;
    static inline int numAvatars = 0;
    static inline flx::Ref<PlayerSettings> player1;
    static inline flx::Ref<PlayerSettings> player2;
    // Nothing dispatches them; they carry a slot's number.
    static inline flx::Signal<int> onAvatarAdd;
    static inline flx::Signal<int> onAvatarRemove;

    // Makes the slots that are missing and binds the connected gamepads to them: the first slot
    // takes gamepad 0, or the lowest one connected; with two or more connected the second slot
    // takes gamepad 1 when it is connected and not the first slot's, else the next free one.
    static void init();
    static void reset();
};
