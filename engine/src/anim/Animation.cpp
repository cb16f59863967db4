/*
 * Moves an animation to a requested position and translates that position into an atlas index.
 */
#include "flx/anim/Animation.hpp"

#include <algorithm>

namespace flx {

void Animation::setCurFrame(int frame) {
    int count = numFrames();
    if (count == 0) {
        curFrame_ = 0;
        return;
    }
    if (frame < 0) {
        curFrame_ = 0;
    } else if (frame >= count && looped) {
        // With 5 frames, 7 wraps to 2.
        curFrame_ = frame % count;
    } else if (frame >= count) {
        curFrame_ = count - 1;
        finished = true;
    } else {
        curFrame_ = frame;
    }
}

int Animation::frameIndex() const {
    if (frames.empty()) return -1;
    // The clamp covers a list shortened since curFrame_ was set.
    return frames[std::clamp(curFrame_, 0, numFrames() - 1)];
}

}  // namespace flx
