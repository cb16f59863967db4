/*
 * Alternates two dances cut from one atlas prefix. getScared puts other frames behind the same two
 * names, so dance works unchanged in either mood.
 */
#include "BackgroundGirls.hpp"

#include "CoolUtil.hpp"
#include "Paths.hpp"

BackgroundGirls::BackgroundGirls(double x, double y) : Sprite(x, y) {
    setFrames(Paths::getSparrowAtlas("weeb/bgFreaks"));
    addDances("BG girls group");
    animation.play("danceLeft");
}

void BackgroundGirls::getScared() {
    addDances("BG fangirls dissuaded");
    // Playing at once brings the new frames on screen without waiting for the next beat.
    dance();
}

void BackgroundGirls::dance() {
    danceDir = !danceDir;
    animation.play(danceDir ? "danceRight" : "danceLeft", true);
}

// Frame 14 belongs to neither dance.
void BackgroundGirls::addDances(const std::string& prefix) {
    animation.addByIndices("danceLeft", prefix, CoolUtil::numberArray(14), "", 24, false);
    animation.addByIndices("danceRight", prefix, CoolUtil::numberArray(30, 15), "", 24, false);
}
