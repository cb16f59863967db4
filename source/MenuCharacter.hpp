#pragma once

#include "CharacterSetting.hpp"

#include "flx/display/Sprite.hpp"

#include <map>
#include <string>

// One of the three characters above the story menu's week list; shows one character key at a
// time, sized from the hit box it got at construction.
class MenuCharacter : public flx::Sprite {
public:
    MenuCharacter(int x, int y, double scale, bool flipped);

    // The facing given at construction.
    bool flipped;

    static const std::map<std::string, CharacterSetting> settings;

    // The empty key hides the sprite; a key outside the settings is ignored.
    void setCharacter(const std::string& character);
};
