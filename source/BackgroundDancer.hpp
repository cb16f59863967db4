#pragma once

#include "flx/display/Sprite.hpp"

// One dancer on the background limo, swinging left and right on the beat.
class BackgroundDancer : public flx::Sprite {
public:
    BackgroundDancer(double x, double y);

    bool danceDir = false;

    void dance();
};
