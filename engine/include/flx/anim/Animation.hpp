#pragma once

#include <string>
#include <vector>

namespace flx {

// A named run of atlas frame indices with its timing state.
struct Animation {
    std::string name;
    // Writable: a character may swap the lists of two animations.
    std::vector<int> frames;
    double frameRate = 30;
    bool looped = true;
    bool flipX = false;
    bool flipY = false;

    bool finished = true;
    bool paused = true;
    bool reversed = false;
    // Seconds into the current frame.
    double timer = 0;

    int numFrames() const { return int(frames.size()); }
    int curFrame() const { return curFrame_; }
    // Past the end: a looping animation wraps; a one-shot stays on its last frame and is
    // finished. Below 0 gives 0.
    void setCurFrame(int frame);
    // The atlas frame shown, or -1 without frames.
    int frameIndex() const;

private:
    friend class AnimationController;
    int curFrame_ = 0;
};

}  // namespace flx
