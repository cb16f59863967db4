/*
 * Plays generated sine files through a Mixer on a null device and checks its positions and
 * samples. Nothing runs by itself: a test sets positions and volumes, calls update() to pass them
 * on, pulls blocks of frames from the device and moves the clock by hand. That makes each expected
 * time a plain sum of frames and clock.
 */
#include "AudioTestKit.hpp"

#include "flx/audio/Mixer.hpp"

#include <gtest/gtest.h>

#include <cmath>

using audiotest::NullAudio;
using audiotest::sineFile;
using flx::Mixer;
using Pacing = flx::NullAudioDevice::Pacing;

TEST(Mixer, PositionIsTheFramesDeliveredInterpolatedOnTheClock) {
    NullAudio audio(Pacing::pull);
    Mixer& mixer = *audio.mixer;
    Mixer::Voice voice = mixer.addVoice(mixer.decoder().load(sineFile("two-seconds", 96000, 48000)));
    ASSERT_NE(voice, Mixer::noVoice);
    // 96000 frames at 48000 per second are 2000 ms.
    EXPECT_DOUBLE_EQ(mixer.length(voice), 2000);
    mixer.setPosition(voice, 0, true);
    mixer.update();

    audio.device->pull(4800);  // 100 ms, stamped at 0
    struct Case {
        double now, timeMs;
    };
    // The time follows the clock from the block's stamp but never passes what was delivered, so at
    // 0.4 s it still stands at 100 ms.
    for (Case c : {Case{0, 0}, {0.025, 25}, {0.05, 50}, {0.1, 100}, {0.4, 100}}) {
        audio.now = c.now;
        EXPECT_NEAR(mixer.time(voice), c.timeMs, 1e-6) << "at " << c.now;
    }
    // A late block goes on from where the last one ended.
    audio.device->pull(2400);
    EXPECT_NEAR(mixer.time(voice), 100, 1e-6);
    audio.now = 0.43;
    EXPECT_NEAR(mixer.time(voice), 130, 1e-6);
    audio.now = 0.5;
    // The second block holds 2400 frames, 50 ms, so the time stops at 100 + 50 even though the
    // clock is 100 ms past its stamp.
    EXPECT_NEAR(mixer.time(voice), 150, 1e-6);
}

TEST(Mixer, SeekAndPauseAreExactBeforeAndAfterTheMixingThreadTakesThem) {
    NullAudio audio(Pacing::pull);
    Mixer& mixer = *audio.mixer;
    Mixer::Voice voice = mixer.addVoice(mixer.decoder().load(sineFile("two-seconds", 96000, 48000)));
    mixer.setPosition(voice, 0, true);
    mixer.update();
    audio.device->pull(4800);
    audio.now = 0.05;

    mixer.setPosition(voice, 1500, true);
    // The new position is reported at once, before update() passes it on and before a block is
    // mixed from it.
    EXPECT_DOUBLE_EQ(mixer.time(voice), 1500);
    mixer.update();
    EXPECT_DOUBLE_EQ(mixer.time(voice), 1500);
    audio.device->pull(960);
    audio.now = 0.06;
    // The block was pulled at 0.05 and the clock is 10 ms further: 1500 + 10.
    EXPECT_NEAR(mixer.time(voice), 1510, 1e-6);

    const double held = mixer.time(voice);
    mixer.setPosition(voice, held, false);
    EXPECT_DOUBLE_EQ(mixer.time(voice), held);
    mixer.update();
    // The device goes on pulling and the clock runs on, but a paused voice must stay at exactly
    // the held time, without drift.
    for (int i = 0; i < 5; ++i) {
        audio.device->pull(512);
        audio.now += 0.5;
        EXPECT_DOUBLE_EQ(mixer.time(voice), held);
    }
    mixer.setPosition(voice, held, true);
    mixer.update();
    audio.device->pull(960);
    audio.now += 0.01;
    EXPECT_NEAR(mixer.time(voice), held + 10, 1e-6);
}

TEST(Mixer, StreamedTracksStartedTogetherStayAlignedThroughSeeks) {
    NullAudio audio(Pacing::pull);
    Mixer& mixer = *audio.mixer;
    const auto path = sineFile("long", 11 * 22050, 22050);
    Mixer::Voice inst = mixer.addVoice(mixer.decoder().load(path));
    Mixer::Voice vocals = mixer.addVoice(mixer.decoder().load(path));
    mixer.setPosition(inst, 0, true);
    mixer.setPosition(vocals, 0, true);
    mixer.update();

    // Uneven block sizes, so that alignment can't depend on blocks of one length.
    const int blocks[] = {512, 317, 1000, 512, 64, 2048};
    auto run = [&](double seekMs) {
        double last = mixer.time(inst);
        for (int round = 0; round < 3; ++round)
            for (int frames : blocks) {
                audio.device->pull(frames);
                audio.now += 0.003;
                // Compared exactly, not nearly: two voices that start and seek together must
                // report the same time.
                EXPECT_EQ(mixer.time(inst), mixer.time(vocals));
                // Within a run the time never goes back, not even where one block hands over to
                // the next.
                EXPECT_GE(mixer.time(inst), last);
                last = mixer.time(inst);
            }
        mixer.setPosition(inst, seekMs, true);
        mixer.setPosition(vocals, seekMs, true);
        mixer.update();
        EXPECT_EQ(mixer.time(inst), seekMs);
        EXPECT_EQ(mixer.time(vocals), seekMs);
    };
    run(7000);
    run(1234.5);
    run(0);
}

TEST(Mixer, ResamplesFromTheFileRate) {
    NullAudio audio(Pacing::pull);
    Mixer& mixer = *audio.mixer;
    Mixer::Voice voice = mixer.addVoice(mixer.decoder().load(sineFile("low-rate", 24000, 24000, 2)));
    // The length comes from the file's own rate: 24000 frames at 24000 per second.
    EXPECT_DOUBLE_EQ(mixer.length(voice), 1000);
    mixer.setPosition(voice, 0, true);
    mixer.update();
    const auto& out = audio.device->pull(4800);
    for (int frame = 100; frame < 4800; frame += 37) {
        // The output runs at 48000 whatever the file's rate, so the reference sine is computed at
        // that rate, and both channels must follow it.
        float expected = audiotest::sine(frame, 48000, 441);
        EXPECT_NEAR(out[frame * 2], expected, 0.03) << frame;
        EXPECT_NEAR(out[frame * 2 + 1], expected, 0.03) << frame;
    }
    audio.now = 0.1;
    EXPECT_NEAR(mixer.time(voice), 100, 1e-6);
}

TEST(Mixer, VoiceAndMasterVolumesScaleTheMixAndMuteSilencesIt) {
    NullAudio audio(Pacing::pull);
    Mixer& mixer = *audio.mixer;
    auto clip = mixer.decoder().load(sineFile("two-seconds", 96000, 48000));
    std::vector<float> source(512 * 2);
    ASSERT_EQ(clip->read(0, 512, source.data()), 512);

    Mixer::Voice voice = mixer.addVoice(clip);
    mixer.setVolume(voice, 0.5);
    mixer.setMasterVolume(0.5);
    mixer.setPosition(voice, 0, true);
    mixer.update();
    const auto& out = audio.device->pull(512);
    // The two volumes multiply, 0.5 * 0.5 = 0.25, and apply from the first sample on.
    for (int i = 0; i < 512 * 2; ++i) ASSERT_FLOAT_EQ(out[i], source[i] * 0.25f) << i;

    mixer.setMasterVolume(0);
    mixer.update();
    for (float sample : audio.device->pull(512)) ASSERT_EQ(sample, 0.0f);
}
