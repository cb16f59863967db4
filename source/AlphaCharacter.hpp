#pragma once

#include "flx/display/Sprite.hpp"

#include <string>

// One glyph of a text sprite, cut from the letter atlas. It shows the atlas's first frame until
// one of the create operations gives it the animation of its character.
class AlphaCharacter : public flx::Sprite {
public:
    static inline const std::string alphabet = "abcdefghijklmnopqrstuvwxyz";
    static inline const std::string numbers = "1234567890";
    static inline const std::string symbols = "|~#$%()*+-:;<=>@[]^_.,'!?";

    AlphaCharacter(double x, double y);

    // The line of a typed glyph, from 0.
    int row = 0;

    void createBold(const std::string& letter);
    // Stands the letter on the line 110, 60 px lower per row.
    void createLetter(const std::string& letter);
    void createNumber(const std::string& letter);
    // Only ".", "'", "?" and "!" have frames; any other symbol keeps the first frame.
    void createSymbol(const std::string& letter);

private:
    void animate(const std::string& letter, const std::string& prefix);
};
