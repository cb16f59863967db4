/*
 * Plays one loaded sound through a mixer voice, keeping the state, time and volume here while the
 * mixer holds the position that is heard. Loading obtains the voice; playing, pausing, stopping
 * and seeking then move it. The update picks up the loop wraps and the end that the mixer has
 * noted and runs onComplete for them. Without a voice the playback calls do nothing.
 */
#include "flx/audio/Sound.hpp"

#include "flx/core/G.hpp"
#include "flx/tween/Tween.hpp"

#include <algorithm>

namespace flx {

Sound::Sound(Ref<Mixer> mixer) : mixer_(std::move(mixer)) {}

Sound::~Sound() {
    destroy();
}

Sound& Sound::loadEmbedded(const std::string& path, bool looped, bool autoDestroy) {
    // Lets a complete() that is still on the stack see that its callback has replaced the sound.
    ++generation_;
    if (fade_) fade_->cancel();
    if (mixer_ && voice_ != Mixer::noVoice) mixer_->removeVoice(voice_);
    voice_ = Mixer::noVoice;
    state_ = State::stopped;
    time_ = 0;
    // Volume and onComplete go back to their defaults here, so callers set them after loading.
    volume_ = 1;
    onComplete = nullptr;
    this->autoDestroy = autoDestroy;
    looped_ = looped;
    if (!mixer_) return *this;
    Ref<AudioSource> source = mixer_->decoder().load(path);
    // A file that could not be read stays an empty sound: it never plays, so never completes.
    if (source->frames() == 0) return *this;
    voice_ = mixer_->addVoice(std::move(source));
    mixer_->setLooped(voice_, looped_);
    return *this;
}

// Needs a voice: play checks for one, and a paused sound has one. A start past the end is clamped,
// so 5000 on a sound of 3000 ms gives 3000.
void Sound::start(double timeMs) {
    time_ = std::clamp(timeMs, 0.0, length());
    state_ = State::playing;
    mixer_->setPosition(voice_, time_, true);
}

void Sound::play(bool forceRestart, double startTime) {
    if (voice_ == Mixer::noVoice) return;
    if (state_ == State::playing && !forceRestart) return;
    // A sound paused at 1200 goes on from 1200 whatever startTime says; only forceRestart makes
    // startTime count.
    start(state_ == State::paused && !forceRestart ? time_ : startTime);
}

void Sound::pause() {
    if (state_ != State::playing) return;
    // Held where it is heard now, which is also where it will go on from.
    time_ = mixer_->time(voice_);
    state_ = State::paused;
    mixer_->setPosition(voice_, time_, false);
}

void Sound::resume() {
    if (state_ == State::paused) start(time_);
}

void Sound::stop() {
    if (voice_ == Mixer::noVoice) return;
    state_ = State::stopped;
    time_ = 0;
    mixer_->setPosition(voice_, 0, false);
}

void Sound::setTime(double timeMs) {
    if (voice_ == Mixer::noVoice) return;
    time_ = std::clamp(timeMs, 0.0, length());
    mixer_->setPosition(voice_, time_, state_ == State::playing);
}

double Sound::length() const {
    return voice_ == Mixer::noVoice ? 0.0 : mixer_->length(voice_);
}

void Sound::setVolume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
    if (voice_ != Mixer::noVoice) mixer_->setVolume(voice_, volume_);
}

void Sound::fadeIn(double duration, double from, double to) {
    if (!playing()) play();
    fade(from, to, duration);
}

void Sound::fadeOut(double duration, double to) { fade(volume_, to, duration); }

// The tween reaches this sound by a plain pointer: loading, destroying and deleting the sound
// all cancel it first.
void Sound::fade(double from, double to, double duration) {
    // Two fades at once would both write the volume. Setting it to from right away keeps the old
    // level from being heard until the tween first runs.
    if (fade_) fade_->cancel();
    setVolume(from);
    fade_ = G::tweens.num(from, to, duration, {}, [this](double volume) { setVolume(volume); });
}

void Sound::setLooped(bool looped) {
    looped_ = looped;
    if (voice_ != Mixer::noVoice) mixer_->setLooped(voice_, looped);
}

// Tells update whether it may go on: false once the callback has loaded another file or destroyed
// the sound.
bool Sound::complete() {
    if (!onComplete) return true;
    const int generation = generation_;
    // A copy: the callback may replace onComplete or load another file into this sound.
    auto callback = onComplete;
    callback();
    return generation_ == generation && voice_ != Mixer::noVoice;
}

void Sound::update() {
    if (voice_ == Mixer::noVoice) return;
    Mixer::Events events = mixer_->takeEvents(voice_);
    // One call for each wrap, so a short loop that came round three times since the last update
    // completes three times.
    for (int i = 0; i < events.wraps; ++i)
        if (!complete()) return;
    // The state is checked again because a callback above may have paused or stopped the sound.
    if (events.ended && state_ == State::playing) {
        // Stopped and rewound before the callback, so that a play() from inside it is not turned
        // away as already playing.
        state_ = State::stopped;
        time_ = 0;
        mixer_->setPosition(voice_, 0, false);
        if (!complete()) return;
        if (autoDestroy) {
            destroy();
            return;
        }
    }
    if (state_ == State::playing) time_ = mixer_->time(voice_);
}

// May run twice, as the destructor calls it again: the second time there is no fade or voice left
// to release.
void Sound::destroy() {
    ++generation_;
    if (fade_) fade_->cancel();
    fade_ = nullptr;
    if (mixer_ && voice_ != Mixer::noVoice) mixer_->removeVoice(voice_);
    voice_ = Mixer::noVoice;
    state_ = State::stopped;
    time_ = 0;
    onComplete = nullptr;
    exists_ = false;
}

}  // namespace flx
