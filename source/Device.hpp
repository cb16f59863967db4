#pragma once

// Where an input comes from: the keyboard, or the gamepad with the engine's number id.
struct Device {
    enum Kind {
        Keys,
        Gamepad,
    };

    Kind kind = Keys;
    // Only Gamepad reads it; -1 stands for every gamepad.
    int id = 0;
};
