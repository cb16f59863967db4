#pragma once

#include "flx/anim/Animation.hpp"
#include "flx/anim/AtlasFrames.hpp"
#include "flx/core/Ref.hpp"

#include <memory>
#include <string>
#include <vector>

namespace flx {

// A sprite's animations over its atlas. An animation that would have no frames is not added,
// and playing a name that is not there is ignored.
class AnimationController {
public:
    // Drops every animation and shows frame 0.
    void setFrames(Ref<AtlasFrames> frames);
    const Ref<AtlasFrames>& frames() const { return frames_; }

    // Indices outside the atlas are left out.
    void add(const std::string& name, const std::vector<int>& frames, double frameRate = 30, bool looped = true,
             bool flipX = false, bool flipY = false);
    // Every frame whose name starts with the prefix, ordered by the number at its end.
    void addByPrefix(const std::string& name, const std::string& prefix, double frameRate = 30, bool looped = true,
                     bool flipX = false, bool flipY = false);
    // For each index, the frame named exactly prefix + digits of that value + postfix.
    void addByIndices(const std::string& name, const std::string& prefix, const std::vector<int>& indices,
                      const std::string& postfix, double frameRate = 30, bool looped = true, bool flipX = false,
                      bool flipY = false);
    void appendByPrefix(const std::string& name, const std::string& prefix);

    // Without force, the current animation goes on while it loops or is unfinished (a paused one
    // resumes). Otherwise it starts at frame (counted from the end when reversed).
    void play(const std::string& name, bool force = false, bool reversed = false, int frame = 0);
    void pause();
    void resume();

    // Whole frame periods only (strict >): a one-shot is finished one period after its last
    // frame shows.
    void update(double elapsed);

    Animation* curAnim() const { return current_; }
    Animation* getByName(const std::string& name) const;
    bool exists(const std::string& name) const { return getByName(name) != nullptr; }
    // The current animation's name, or empty.
    std::string name() const;
    bool finished() const { return !current_ || current_->finished; }

    // The atlas frame shown: the current animation's, or the one set directly.
    int frameIndex() const;
    void setFrameIndex(int index);
    const Frame* frame() const;

    void destroy();

private:
    std::vector<int> framesWithPrefix(const std::string& prefix) const;
    void store(std::unique_ptr<Animation> animation);

    Ref<AtlasFrames> frames_;
    std::vector<std::unique_ptr<Animation>> animations_;
    Animation* current_ = nullptr;
    int frameIndex_ = 0;
};

}  // namespace flx
