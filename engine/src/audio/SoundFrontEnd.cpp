/*
 * Keeps the music and a list of other sounds on one shared mixer, and sets the master volume for
 * them all. Sounds join the list when played or loaded and leave it once they no longer exist or
 * are destroyed with the screen. The game calls update once a step, and pause and resume as the
 * window loses and regains focus.
 */
#include "flx/audio/SoundFrontEnd.hpp"

#include <algorithm>

namespace flx {

SoundFrontEnd::SoundFrontEnd(Ref<Mixer> mixer) : mixer_(std::move(mixer)) {}

void SoundFrontEnd::playMusic(const std::string& path, double volume, bool looped) {
    if (!music) music = make<Sound>(mixer_);
    // The one music object is reused, so loading ends the track before. Volume comes after,
    // because loading resets it.
    music->loadEmbedded(path, looped);
    music->setVolume(volume);
    music->persist = true;
    music->play();
}

Ref<Sound> SoundFrontEnd::play(const std::string& path, double volume, bool looped, bool autoDestroy,
                               std::function<void()> onComplete) {
    auto sound = make<Sound>(mixer_);
    sound->loadEmbedded(path, looped, autoDestroy);
    sound->setVolume(volume);
    // Set after loading, which clears it, and before play.
    sound->onComplete = std::move(onComplete);
    list.push_back(sound);
    sound->play();
    return sound;
}

Ref<Sound> SoundFrontEnd::load(const std::string& path, double volume) {
    auto sound = make<Sound>(mixer_);
    sound->loadEmbedded(path);
    sound->setVolume(volume);
    list.push_back(sound);
    return sound;
}

void SoundFrontEnd::pause() {
    auto pauseOne = [this](const Ref<Sound>& sound) {
        // Only sounds playing now are noted, so one the game had paused itself stays paused when
        // focus returns.
        if (!sound || !sound->playing()) return;
        sound->pause();
        pausedByFocus_.push_back(sound);
    };
    pauseOne(music);
    for (const auto& sound : list) pauseOne(sound);
}

void SoundFrontEnd::resume() {
    // Weak references: a sound let go in the meantime is skipped, and one stopped since then stays
    // silent.
    for (const auto& weak : pausedByFocus_)
        if (auto sound = weak.lock()) sound->resume();
    pausedByFocus_.clear();
}

void SoundFrontEnd::destroySounds() {
    if (music && !music->persist) {
        music->destroy();
        music = nullptr;
    }
    std::erase_if(list, [](const Ref<Sound>& sound) {
        if (!sound || sound->persist) return false;
        sound->destroy();
        return true;
    });
}

void SoundFrontEnd::setVolume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
    applyMasterVolume();
}

void SoundFrontEnd::setMuted(bool muted) {
    muted_ = muted;
    applyMasterVolume();
}

void SoundFrontEnd::applyMasterVolume() {
    // Muting leaves volume_ alone, so a volume of 0.7 is back at 0.7 after unmuting.
    mixer_->setMasterVolume(muted_ ? 0.0 : volume_);
}

void SoundFrontEnd::update() {
    mixer_->update();
    // Each sound is held while it updates: its completion callback may drop the last other
    // reference to it, or add sounds to the list (those start with the next step).
    if (Ref<Sound> current = music) current->update();
    // The count, taken beforehand, leaves out sounds added by callbacks; the test against the
    // current size ends the loop if a callback shrinks the list.
    for (size_t i = 0, count = list.size(); i < count && i < list.size(); ++i)
        if (Ref<Sound> sound = list[i]; sound && sound->exists()) sound->update();
    std::erase_if(list, [](const Ref<Sound>& sound) { return !sound || !sound->exists(); });
}

}  // namespace flx
