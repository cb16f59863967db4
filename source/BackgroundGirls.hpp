#pragma once

#include "flx/display/Sprite.hpp"

// The crowd of the school stage, dancing left and right on the beat; frightened for good once
// scared.
class BackgroundGirls : public flx::Sprite {
public:
    BackgroundGirls(double x, double y);

    bool danceDir = false;

    void getScared();
    void dance();

private:
    void addDances(const std::string& prefix);
};
