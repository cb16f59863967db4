#pragma once

#include "flx/display/Sprite.hpp"
#include "flx/util/Point.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

// One singer on the stage, built from a character key: its atlas, animations, the draw offset of
// each animation, its dance, and the return from a sing pose to the dance.
class Character : public flx::Sprite {
public:
    // A key that names no character gets no atlas and no animations, and draws nothing.
    Character(double x, double y, const std::string& character = "bf", bool isPlayer = false);

    std::map<std::string, flx::Point> animOffsets;
    bool debugMode = false;
    bool isPlayer = false;
    std::string curCharacter = "bf";
    // Seconds the current sing pose has lasted.
    double holdTimer = 0;
    // Phase of the left/right dance.
    bool danced = false;

    void update(double elapsed) override;
    void dance();
    void playAnim(const std::string& name, bool force = false, bool reversed = false, int frame = 0);
    void addOffset(const std::string& name, double x = 0, double y = 0);

    // Every key a character can be built from.
    static std::vector<std::string> keys();
    // The image the character's frames are cut from; none for an unknown key.
    static std::optional<std::string> imageOf(const std::string& character);
};
