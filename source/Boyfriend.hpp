#pragma once

#include "Character.hpp"

// The player's character: always on the player's side, it keeps the hold timer of its sing
// poses, returns from a finished miss to idle, and runs its first death into the death loop.
class Boyfriend : public Character {
public:
    Boyfriend(double x, double y, const std::string& character = "bf");

    bool stunned = false;

    void update(double elapsed) override;
};
