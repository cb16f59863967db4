/*
 * Drives sounds, the front end that keeps them and the fallback of the audio device, with no sound
 * card needed. Most tests build a Steps, whose clock stands still until step() adds seconds to it
 * and then calls update(), so positions can be checked to a fraction of a millisecond. The mix
 * test pulls sample blocks and compares their peaks instead, and the last test opens the default
 * device under a driver name that does not exist. Sound positions are in milliseconds, while the
 * clock and step() count in seconds.
 */
#include "AudioTestKit.hpp"

#include "flx/audio/NullAudioDevice.hpp"
#include "flx/audio/Sound.hpp"
#include "flx/audio/SoundFrontEnd.hpp"
#include "flx/platform/Trace.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

using audiotest::NullAudio;
using audiotest::sineFile;
using flx::Sound;
using flx::SoundFrontEnd;

namespace {

// The game's sound phase on a null device paced by an injected clock.
struct Steps {
    // Must stay above `sound`: members are built in the order they are declared, and the front end
    // is built from audio.mixer.
    NullAudio audio;
    SoundFrontEnd sound{audio.mixer};

    // The clock moves before update(), so the update already sees the new time. In the other order
    // each reading would lag one step behind.
    void step(double seconds = 1.0 / 120) {
        audio.now += seconds;
        sound.update();
    }
    void steps(int count, double seconds = 1.0 / 120) {
        for (int i = 0; i < count; ++i) step(seconds);
    }
    // Makes a sound on the mixer without entering it in the front end's list; the tests push it
    // there themselves.
    flx::Ref<Sound> make() { return flx::make<Sound>(audio.mixer); }
};

// 96000 samples at 48000 per second make 2 s. The static runs sineFile once per process, and the
// returned reference stays valid for all the tests.
const std::string& twoSeconds() {
    static const std::string path = sineFile("two-seconds", 96000, 48000);
    return path;
}

}  // namespace

TEST(Sound, PlayPauseResumeAndStop) {
    Steps s;
    auto sound = s.make();
    s.sound.list.push_back(sound);
    sound->loadEmbedded(twoSeconds());
    EXPECT_DOUBLE_EQ(sound->length(), 2000);
    sound->play();
    // Twelve steps are 0.1 s, enough to get playback under way. The checks after it compare
    // differences from a measured time, so the exact moment the sound began does not matter.
    s.steps(12);
    const double t = sound->time();
    s.step(0.05);
    EXPECT_NEAR(sound->time(), t + 50, 1e-6);

    sound->play();  // not forced: keeps going
    s.step(0.05);
    EXPECT_NEAR(sound->time(), t + 100, 1e-6);

    sound->pause();
    const double held = sound->time();
    EXPECT_FALSE(sound->playing());
    s.steps(20);
    EXPECT_DOUBLE_EQ(sound->time(), held);
    sound->play();  // a paused sound resumes where it was
    s.steps(3);
    s.step(0.05);
    EXPECT_GT(sound->time(), held);
    const double resumed = sound->time();
    s.step(0.05);
    EXPECT_NEAR(sound->time(), resumed + 50, 1e-6);

    sound->play(true, 500);  // forced: restarts at the start time
    // Read before any update: a forced play moves the position at once. The next step adds about
    // 8.3 ms, well inside the bound of 520.
    EXPECT_DOUBLE_EQ(sound->time(), 500);
    s.step();
    EXPECT_GE(sound->time(), 500);
    EXPECT_LT(sound->time(), 520);

    sound->stop();
    // Unlike pause(), which holds the position, stop() puts it back to 0 at once, and the ten
    // steps after it must not move it.
    EXPECT_DOUBLE_EQ(sound->time(), 0);
    s.steps(10);
    EXPECT_DOUBLE_EQ(sound->time(), 0);
    sound->resume();  // only a paused sound resumes
    EXPECT_FALSE(sound->playing());
}

TEST(Sound, TimeIsSampledOncePerStepAndSetWhilePausedOrPlaying) {
    Steps s;
    auto sound = s.make();
    s.sound.list.push_back(sound);
    sound->loadEmbedded(twoSeconds());
    sound->play();
    s.steps(5);
    const double sampled = sound->time();
    // Moves the clock without update(), so time() must still give the value taken at the last
    // step.
    s.audio.now += 0.004;  // the clock moves on within the step
    EXPECT_DOUBLE_EQ(sound->time(), sampled);

    sound->setTime(1500);  // while playing: seeks at once
    EXPECT_DOUBLE_EQ(sound->time(), 1500);
    s.step(0.05);
    EXPECT_GE(sound->time(), 1500);
    // The upper bound is 1500 + 50 for this step + 4 for the time put on the clock by hand above,
    // which no update had yet seen.
    EXPECT_LE(sound->time(), 1554);

    sound->pause();
    sound->setTime(300);  // while paused: held there, read back at once
    EXPECT_DOUBLE_EQ(sound->time(), 300);
    s.steps(4);
    EXPECT_DOUBLE_EQ(sound->time(), 300);
    sound->play();
    s.steps(3);
    const double from = sound->time();
    EXPECT_GE(from, 300);
    EXPECT_LT(from, 330);
    s.step(0.1);
    EXPECT_NEAR(sound->time(), from + 100, 1e-6);

    // Out-of-range values are clamped, not refused: a negative time becomes 0, and volume stays
    // within 0 to 1.
    sound->setTime(-20);
    EXPECT_DOUBLE_EQ(sound->time(), 0);
    sound->setVolume(1.7);
    EXPECT_DOUBLE_EQ(sound->volume(), 1);
    sound->setVolume(-0.2);
    EXPECT_DOUBLE_EQ(sound->volume(), 0);
}

TEST(Sound, LoopedSoundCompletesOnceOnEveryWrap) {
    struct Case {
        std::string path;
        double startMs;
        // `wraps` is the least number of wraps expected, not an exact count.
        int steps, wraps;
    };
    // 240 steps are 2 s, or 20 lengths of the 100 ms sound; 19 leaves room for a late start. The
    // long sound begins 200 ms before its end and runs for 1 s, so it passes the end once.
    const Case cases[] = {
        {sineFile("tenth", 4410, 44100), 0, 240, 19},         // decoded whole, 100 ms
        {sineFile("long", 11 * 22050, 22050), 10800, 120, 1},  // streamed, 11 s
    };
    for (const Case& c : cases) {
        Steps s;
        auto sound = s.make();
        s.sound.list.push_back(sound);
        sound->loadEmbedded(c.path, true);
        int completions = 0;
        sound->onComplete = [&] { ++completions; };
        sound->play(false, c.startMs);
        double last = c.startMs;
        int wraps = 0;
        for (int i = 0; i < c.steps; ++i) {
            const int before = completions;
            s.step();
            // A position lower than the one before means the sound went round. This works because
            // a step of about 8.3 ms is much shorter than either sound. The completion has to
            // arrive in that same step, neither earlier nor later.
            const bool wrapped = sound->time() < last;
            wraps += wrapped;
            EXPECT_EQ(completions - before, wrapped ? 1 : 0) << c.path << " step " << i;
            last = sound->time();
        }
        EXPECT_GE(wraps, c.wraps) << c.path;
        EXPECT_EQ(completions, wraps) << c.path;
        EXPECT_TRUE(sound->playing()) << c.path;
    }
}

TEST(Sound, EndedSoundStopsAtZeroAndAutoDestroyLeavesTheList) {
    Steps s;
    int completions = 0;
    // Besides the callback, the two sounds differ in the fourth argument alone: true makes the
    // sound leave the list when it ends, false keeps it there, stopped at 0.
    auto once = s.sound.play(sineFile("tenth", 4410, 44100), 1, false, true, [&] { ++completions; });
    auto kept = s.sound.play(sineFile("tenth", 4410, 44100), 1, false, false);
    ASSERT_EQ(s.sound.list.size(), 2u);
    // 30 steps are 250 ms, well past the end of a 100 ms sound.
    s.steps(30);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(once->exists());
    EXPECT_TRUE(kept->exists());
    EXPECT_FALSE(kept->playing());
    EXPECT_DOUBLE_EQ(kept->time(), 0);
    ASSERT_EQ(s.sound.list.size(), 1u);
    EXPECT_EQ(s.sound.list[0], kept);
}

TEST(Sound, EmptyAndUnreadableSoundsAreHarmless) {
    Steps s;
    // Trace lines from loading the corrupt file are dropped here; the empty sink set after the
    // load ends that.
    flx::Trace::setSink([](const std::string&) {});
    auto unreadable = s.make();
    unreadable->loadEmbedded(MORV_FIXTURES "/corrupt.ogg");
    flx::Trace::setSink({});
    // One sound has neither mixer nor data, the other has a mixer but a failed load. Both go
    // through every control call and must stay at length 0, never playing and never reporting an
    // end.
    for (auto sound : {flx::make<Sound>(), unreadable}) {
        bool completed = false;
        sound->onComplete = [&] { completed = true; };
        s.sound.list.push_back(sound);
        sound->play(true, 100);
        sound->setTime(50);
        sound->setVolume(0.5);
        sound->setLooped(true);
        s.steps(3);
        sound->pause();
        sound->resume();
        sound->stop();
        s.steps(3);
        EXPECT_DOUBLE_EQ(sound->length(), 0);
        EXPECT_DOUBLE_EQ(sound->time(), 0);
        EXPECT_FALSE(sound->playing());
        EXPECT_FALSE(completed);
    }
}

TEST(SoundFrontEnd, PlayMusicClearsThePreviousCompletionCallback) {
    Steps s;
    int ends = 0;
    s.sound.playMusic(sineFile("tenth", 4410, 44100), 1, false);
    s.sound.music->onComplete = [&] { ++ends; };
    // Holds on to the first music object, so the check below can tell reuse from replacement.
    auto music = s.sound.music;
    s.sound.playMusic(sineFile("tenth", 4410, 44100), 0.6, false);
    EXPECT_EQ(s.sound.music, music) << "one music object";
    EXPECT_FALSE(s.sound.music->onComplete);
    EXPECT_DOUBLE_EQ(s.sound.music->volume(), 0.6);
    EXPECT_TRUE(s.sound.music->persist);
    // 250 ms takes the second 100 ms track past its end. Had the old callback survived, `ends`
    // would be 1.
    s.steps(30);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(s.sound.music->playing());
}

TEST(SoundFrontEnd, StateSwitchDestroysOnlyNonPersistentSounds) {
    Steps s;
    s.sound.playMusic(twoSeconds());
    auto sticky = s.sound.load(twoSeconds());
    sticky->persist = true;
    auto temporary = s.sound.play(twoSeconds());
    s.steps(2);
    s.sound.destroySounds();
    EXPECT_FALSE(temporary->exists());
    EXPECT_TRUE(sticky->exists());
    // Music is kept apart from the list: it is still playing, yet the list holds `sticky` alone.
    ASSERT_EQ(s.sound.list.size(), 1u);
    EXPECT_EQ(s.sound.list[0], sticky);
    ASSERT_TRUE(s.sound.music);
    EXPECT_TRUE(s.sound.music->playing());
}

TEST(SoundFrontEnd, FocusLossPausesEverythingAndResumesOnlyWhatItPaused) {
    Steps s;
    s.sound.playMusic(twoSeconds());
    auto playing = s.sound.play(twoSeconds());
    auto pausedByGame = s.sound.play(twoSeconds());
    s.steps(5);
    // Paused before the front end pauses. A resume() that simply restarted every paused sound
    // would wrongly start this one too.
    pausedByGame->pause();
    s.sound.pause();
    EXPECT_FALSE(s.sound.music->playing());
    EXPECT_FALSE(playing->playing());
    const double musicTime = s.sound.music->time();
    s.steps(10);
    EXPECT_DOUBLE_EQ(s.sound.music->time(), musicTime);
    s.sound.resume();
    EXPECT_TRUE(s.sound.music->playing());
    EXPECT_TRUE(playing->playing());
    EXPECT_FALSE(pausedByGame->playing());
}

TEST(SoundFrontEnd, GlobalVolumeAndMuteScaleTheMix) {
    // This test reads samples, so the device is paced by its own pull() calls and not by the
    // injected clock.
    NullAudio audio(flx::NullAudioDevice::Pacing::pull);
    SoundFrontEnd sound(audio.mixer);
    sound.play(sineFile("two-seconds", 96000, 48000));
    sound.setVolume(1.5);
    EXPECT_DOUBLE_EQ(sound.volume(), 1);
    sound.setVolume(0.5);
    sound.update();
    // Copied into a vector of its own, so the block stays as it was through the next pull().
    std::vector<float> half = audio.device->pull(512);
    sound.setVolume(1);
    sound.update();
    const auto& full = audio.device->pull(512);
    // The second block follows the first: compare its level, not its samples.
    float peakHalf = 0, peakFull = 0;
    for (float v : half) peakHalf = std::max(peakHalf, std::abs(v));
    for (float v : full) peakFull = std::max(peakFull, std::abs(v));
    EXPECT_NEAR(peakHalf * 2, peakFull, 0.05);
    sound.setMuted(true);
    sound.update();
    // Muting gives exact zeros although the volume is still 1.
    for (float v : audio.device->pull(512)) ASSERT_EQ(v, 0.0f);
    EXPECT_TRUE(sound.muted());
}

TEST(AudioDevice, WithoutASoundCardTheNullDeviceTakesOverWithATraceLine) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // Copied before setenv, which may invalidate the pointer getenv returned. Afterwards
    // `previous` is used just as a null test, to tell an unset variable from an empty one.
    std::string saved = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::vector<std::string> lines;
    flx::Trace::setSink([&](const std::string& line) { lines.push_back(line); });
    auto device = flx::AudioDevice::openDefault();
    // The sink refers to the local `lines`, so it is taken out before that vector goes away.
    flx::Trace::setSink({});
    if (previous)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(dynamic_cast<flx::NullAudioDevice*>(device.get()));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("No audio device"), std::string::npos) << lines[0];

    // The game runs on: its music moves with the clock.
    auto mixer = flx::make<flx::Mixer>(std::move(device));
    SoundFrontEnd sound(mixer);
    sound.playMusic(sineFile("two-seconds", 96000, 48000));
    sound.update();
    EXPECT_TRUE(sound.music->playing());
}
