/*
 * Cuts two swings from one atlas prefix, frames 0 to 14 and 15 to 29, and alternates them.
 */
#include "BackgroundDancer.hpp"

#include "CoolUtil.hpp"
#include "Paths.hpp"

BackgroundDancer::BackgroundDancer(double x, double y) : Sprite(x, y) {
    setFrames(Paths::getSparrowAtlas("limo/limoDancer"));
    animation.addByIndices("danceLeft", "bg dancer sketch PINK", CoolUtil::numberArray(15), "", 24, false);
    animation.addByIndices("danceRight", "bg dancer sketch PINK", CoolUtil::numberArray(30, 15), "", 24, false);
    animation.play("danceLeft");
    antialiasing = true;
}

void BackgroundDancer::dance() {
    // Flipped before playing, so the first call after creation shows danceRight.
    danceDir = !danceDir;
    animation.play(danceDir ? "danceRight" : "danceLeft", true);
}
