/*
 * Turns a character into the atlas prefix of its animation. Except for symbols without frames, the
 * create operations go through animate, which plays the animation before it refits the hitbox, so
 * the size is that of the new glyph.
 */
#include "AlphaCharacter.hpp"

#include "CoolUtil.hpp"
#include "Paths.hpp"

#include <cctype>

AlphaCharacter::AlphaCharacter(double x, double y) : Sprite(x, y) {
    setFrames(Paths::getSparrowAtlas("alphabet"));
    antialiasing = true;
}

// A prefix the atlas lacks adds no animation, and playing it then shows nothing new.
void AlphaCharacter::animate(const std::string& letter, const std::string& prefix) {
    animation.addByPrefix(letter, prefix, 24);
    animation.play(letter);
    updateHitbox();
}

void AlphaCharacter::createBold(const std::string& letter) {
    std::string upper = letter;
    // The cast matters because toupper is undefined for negative char values.
    for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
    animate(letter, upper + " bold");
}

void AlphaCharacter::createLetter(const std::string& letter) {
    std::string letterCase = CoolUtil::lowerCase(letter) != letter ? "capital" : "lowercase";
    animate(letter, letter + " " + letterCase);
    // Replaces the constructor's y and needs the height animate has just refitted: a 50 px letter
    // in row 2 gets 110 - 50 + 120 = 180.
    y = 110 - height;
    y += row * 60;
}

void AlphaCharacter::createNumber(const std::string& letter) { animate(letter, letter); }

void AlphaCharacter::createSymbol(const std::string& letter) {
    if (letter == ".") {
        animate(letter, "period");
        y += 50;
    } else if (letter == "'") {
        animate(letter, "apostraphie");
    } else if (letter == "?") {
        animate(letter, "question mark");
    } else if (letter == "!") {
        animate(letter, "exclamation point");
    } else {
        updateHitbox();
    }
}
