/*
 * Keeps named animations as lists of indices into one atlas and turns elapsed time into the frame
 * to show. setFrames comes first, since the add methods check or find their indices in the atlas
 * and store nothing without one. play picks the current animation, update moves its position, and
 * frame looks the resulting index up. current_ is a bare pointer into animations_, so whatever
 * clears or replaces an entry must also reset or redirect it; while it is null, the index from
 * setFrameIndex counts.
 */
#include "flx/anim/AnimationController.hpp"

#include "flx/platform/Trace.hpp"

#include <algorithm>
#include <cctype>
#include <optional>

namespace flx {

namespace {

// The number at the end of a frame name, before an extension such as ".png".
std::optional<long long> trailingNumber(std::string_view name) {
    // Only an ending made of letters is cut: "0003.png" gives 3, while "walk.12" keeps its ending
    // and gives 12.
    auto dot = name.find_last_of('.');
    if (dot != std::string_view::npos && dot + 1 < name.size() &&
        std::all_of(name.begin() + dot + 1, name.end(), [](unsigned char c) { return std::isalpha(c); })) {
        name = name.substr(0, dot);
    }
    std::size_t start = name.size();
    while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1]))) --start;
    if (start == name.size()) return std::nullopt;
    // Long runs of digits saturate instead of overflowing.
    auto digits = name.substr(start);
    // Fifteen digits fit a long long, so stoll cannot throw for range.
    if (digits.size() > 15) digits = digits.substr(digits.size() - 15);
    return std::stoll(std::string(digits));
}

bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

void AnimationController::setFrames(Ref<AtlasFrames> frames) {
    frames_ = std::move(frames);
    // The stored indices belong to the previous atlas, so its animations go too and must be added
    // again.
    animations_.clear();
    current_ = nullptr;
    frameIndex_ = 0;
}

void AnimationController::store(std::unique_ptr<Animation> animation) {
    // An animation left without frames is dropped, and one already stored under its name stays.
    if (animation->frames.empty()) return;
    auto it = std::find_if(animations_.begin(), animations_.end(),
                           [&](const auto& existing) { return existing->name == animation->name; });
    if (it != animations_.end()) {
        // Must come before the assignment, which destroys the old object and would leave current_
        // dangling.
        if (current_ == it->get()) current_ = animation.get();
        *it = std::move(animation);
    } else {
        animations_.push_back(std::move(animation));
    }
}

void AnimationController::add(const std::string& name, const std::vector<int>& frames, double frameRate, bool looped,
                              bool flipX, bool flipY) {
    int count = frames_ ? int(frames_->frames.size()) : 0;
    auto animation = std::make_unique<Animation>();
    animation->name = name;
    animation->frameRate = frameRate;
    animation->looped = looped;
    animation->flipX = flipX;
    animation->flipY = flipY;
    for (int index : frames) {
        // Indices outside the atlas are skipped: with 4 frames, {2, 9, 3} becomes {2, 3}.
        if (index >= 0 && index < count) animation->frames.push_back(index);
    }
    store(std::move(animation));
}

std::vector<int> AnimationController::framesWithPrefix(const std::string& prefix) const {
    struct Match {
        long long number;
        int index;
    };
    std::vector<Match> matches;
    if (!frames_) return {};
    for (std::size_t i = 0; i < frames_->frames.size(); ++i) {
        const std::string& frameName = frames_->frames[i].name;
        if (!frameName.starts_with(prefix)) continue;
        auto number = trailingNumber(std::string_view(frameName).substr(prefix.size()));
        if (!number) FLX_TRACE("frame \"{}\" of {} has no index", frameName, frames_->source());
        matches.push_back({number.value_or(-1), int(i)});
    }
    // Orders by number, not by text, so "run2" comes before "run10" for the prefix "run". Names
    // without a number count as -1 and lead, and the stable sort keeps equal numbers in atlas
    // order.
    std::stable_sort(matches.begin(), matches.end(), [](const Match& a, const Match& b) { return a.number < b.number; });
    std::vector<int> indices;
    for (const Match& match : matches) indices.push_back(match.index);
    return indices;
}

void AnimationController::addByPrefix(const std::string& name, const std::string& prefix, double frameRate,
                                      bool looped, bool flipX, bool flipY) {
    add(name, framesWithPrefix(prefix), frameRate, looped, flipX, flipY);
}

void AnimationController::addByIndices(const std::string& name, const std::string& prefix,
                                       const std::vector<int>& indices, const std::string& postfix, double frameRate,
                                       bool looped, bool flipX, bool flipY) {
    // Follows the order of the wanted numbers, repeats included; a number without a frame is left
    // out. With prefix "idle" and postfix ".png", 3 finds "idle0003.png".
    std::vector<int> picked;
    if (frames_) {
        for (int wanted : indices) {
            for (std::size_t i = 0; i < frames_->frames.size(); ++i) {
                std::string_view frameName = frames_->frames[i].name;
                // Requires at least one character between prefix and postfix, which also keeps the
                // length given to substr from wrapping below zero.
                if (frameName.size() <= prefix.size() + postfix.size() || !frameName.starts_with(prefix) ||
                    !frameName.ends_with(postfix)) {
                    continue;
                }
                auto digits = frameName.substr(prefix.size(), frameName.size() - prefix.size() - postfix.size());
                if (allDigits(digits) && trailingNumber(digits) == wanted) {
                    picked.push_back(int(i));
                    break;
                }
            }
        }
    }
    add(name, picked, frameRate, looped, flipX, flipY);
}

void AnimationController::appendByPrefix(const std::string& name, const std::string& prefix) {
    Animation* animation = getByName(name);
    if (!animation) return;
    auto more = framesWithPrefix(prefix);
    animation->frames.insert(animation->frames.end(), more.begin(), more.end());
}

void AnimationController::play(const std::string& name, bool force, bool reversed, int frame) {
    Animation* animation = getByName(name);
    if (!animation) return;
    // Asking again for the running animation only unpauses it, so calling play every step does not
    // restart it; reversed and frame are then ignored. A finished one that does not loop starts
    // over.
    if (!force && animation == current_ && (animation->looped || !animation->finished)) {
        animation->paused = false;
        return;
    }
    current_ = animation;
    animation->timer = 0;
    animation->paused = false;
    animation->reversed = reversed;
    // Without a positive rate nothing will advance, so it counts as finished at once.
    animation->finished = animation->frameRate <= 0;
    int last = animation->numFrames() - 1;
    int start = std::clamp(frame, 0, last);
    // A reversed start counts from the end: with 5 frames, frame 1 begins at position 3.
    animation->curFrame_ = reversed ? last - start : start;
}

void AnimationController::pause() {
    if (current_) current_->paused = true;
}

void AnimationController::resume() {
    if (current_) current_->paused = false;
}

void AnimationController::update(double elapsed) {
    Animation* a = current_;
    if (!a || a->frameRate <= 0 || a->finished || a->paused || a->frames.empty()) return;
    double period = 1.0 / a->frameRate;
    a->timer += elapsed;
    // Catches up after a long step: at 2 frames a second, 1.2 seconds advance two frames and leave
    // 0.2 in the timer. An animation that does not loop finishes one period after reaching its
    // last frame, so that frame gets its full time.
    while (a->timer > period && !a->finished) {
        a->timer -= period;
        int last = a->numFrames() - 1;
        int& frame = a->curFrame_;
        if (!a->reversed) {
            if (frame < last) ++frame;
            else if (a->looped) frame = 0;
            else a->finished = true;
        } else {
            if (frame > 0) --frame;
            else if (a->looped) frame = last;
            else a->finished = true;
        }
    }
}

Animation* AnimationController::getByName(const std::string& name) const {
    for (const auto& animation : animations_) {
        if (animation->name == name) return animation.get();
    }
    return nullptr;
}

std::string AnimationController::name() const { return current_ ? current_->name : std::string(); }

int AnimationController::frameIndex() const {
    if (current_ && !current_->frames.empty()) return current_->frameIndex();
    return frameIndex_;
}

void AnimationController::setFrameIndex(int index) {
    // Letting go of the animation makes frameIndex return the fixed index. The range is checked
    // later, in frame, which gives null outside the atlas.
    current_ = nullptr;
    frameIndex_ = index;
}

const Frame* AnimationController::frame() const {
    if (!frames_) return nullptr;
    int index = frameIndex();
    if (index < 0 || index >= int(frames_->frames.size())) return nullptr;
    return &frames_->frames[std::size_t(index)];
}

void AnimationController::destroy() {
    animations_.clear();
    current_ = nullptr;
    frames_ = nullptr;
    frameIndex_ = 0;
}

}  // namespace flx
