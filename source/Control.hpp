#pragma once

// The logical controls of a player: each direction stands for three actions (held, just pressed,
// just released), each other control for one.
enum class Control {
    UP,
    LEFT,
    RIGHT,
    DOWN,
    RESET,
    ACCEPT,
    BACK,
    PAUSE,
    CHEAT,
};
