#pragma once

// Where and how large a story-menu character is drawn: x and y become the drawing offset, scale
// multiplies the sprite's width, flipped says whether it faces the other way than its sprite.
struct CharacterSetting {
    int x = 0;
    int y = 0;
    double scale = 1.0;
    bool flipped = false;

    CharacterSetting(int x = 0, int y = 0, double scale = 1.0, bool flipped = false)
        : x(x), y(y), scale(scale), flipped(flipped) {}
};
