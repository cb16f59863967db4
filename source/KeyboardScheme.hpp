#pragma once

// A keyboard layout: Solo, one of Duo's two layouts (chosen by first), None (no keys) or Custom
// (keys gathered from more than one scheme).
struct KeyboardScheme {
    enum Kind {
        Solo,
        Duo,
        None,
        Custom,
    };

    Kind kind = None;
    // Only Duo reads it.
    bool first = false;

    bool operator==(const KeyboardScheme& other) const {
        return kind == other.kind && (kind != Duo || first == other.first);
    }
};
