// Mixer cost and music-position jitter: two streamed tracks (instrumental and vocals) and
// sixteen short looped sounds at mixed rates on a 48 kHz null device.
#include "flx/audio/Mixer.hpp"
#include "flx/audio/NullAudioDevice.hpp"
#include "flx/audio/OggEncoder.hpp"

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int deviceRate = 48000;
constexpr int block = flx::NullAudioDevice::blockFrames;

std::vector<float> tone(double seconds, int rate, int channels) {
    const auto frames = static_cast<size_t>(seconds * rate);
    std::vector<float> samples(frames * channels);
    for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            samples[i * channels + c] = 0.2f * static_cast<float>(std::sin(2 * std::numbers::pi * (220.0 + 110 * c) * i / rate));
    return samples;
}

constexpr double trackSeconds = 30;
constexpr int trackRate = 44100;

struct Files {
    Files() {
        folder = std::filesystem::temp_directory_path() / ("morv-mixer-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        for (int track = 0; track < 2; ++track)
            tracks.push_back(write("track" + std::to_string(track), tone(trackSeconds, trackRate, 2), 2, trackRate));
        const int rates[] = {44100, 48000, 22050, 32000};
        for (int i = 0; i < 16; ++i) {
            const int rate = rates[i % 4], channels = 1 + i % 2;
            sounds.push_back(write("sound" + std::to_string(i), tone(0.3 + 0.05 * i, rate, channels), channels, rate));
        }
    }
    ~Files() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::string write(const std::string& name, const std::vector<float>& samples, int channels, int rate) {
        auto path = (folder / (name + ".ogg")).string();
        flx::OggEncoder::write(path, samples, channels, rate);
        return path;
    }
    std::filesystem::path folder;
    std::vector<std::string> tracks, sounds;
};

const Files& files() {
    static Files made;
    return made;
}

double cpuSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec + now.tv_nsec * 1e-9;
}

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Starts every voice in one step; returns the instrumental's voice.
flx::Mixer::Voice startAll(flx::Mixer& mixer, bool streamed) {
    flx::Mixer::Voice first = flx::Mixer::noVoice;
    for (const auto& path : files().tracks) {
        // In memory, the same frames cost the mixing alone, without the decoders.
        flx::Ref<flx::AudioSource> source =
            streamed ? mixer.decoder().load(path) : flx::make<flx::AudioClip>(trackRate, tone(trackSeconds, trackRate, 2));
        auto voice = mixer.addVoice(source);
        mixer.setPosition(voice, 0, true);
        if (first == flx::Mixer::noVoice) first = voice;
    }
    for (const auto& path : files().sounds) {
        auto voice = mixer.addVoice(mixer.decoder().load(path));
        mixer.setLooped(voice, true);
        mixer.setVolume(voice, 0.3);
        mixer.setPosition(voice, 0, true);
    }
    mixer.update();
    return first;
}

// The mixing alone, every source in memory: the time per iteration is the CPU per second of audio.
void BM_MixOneSecond(benchmark::State& state) {
    auto owned = std::make_unique<flx::NullAudioDevice>(deviceRate, [] { return 0.0; },
                                                        flx::NullAudioDevice::Pacing::pull);
    auto* device = owned.get();
    flx::Mixer mixer(std::move(owned));
    startAll(mixer, false);
    for (auto _ : state) {
        for (int frames = 0; frames < deviceRate; frames += block) benchmark::DoNotOptimize(device->pull(block).data());
    }
    state.SetLabel("one iteration mixes one second of audio");
}
BENCHMARK(BM_MixOneSecond)->Unit(benchmark::kMillisecond);

// Three seconds in real time: a device thread takes a block every 512 frames, as a sound card
// would, while the main thread reads the instrumental's time every millisecond or so and
// compares it with the frames played since the first block. The CPU figure is that of the
// device thread and the stream decoders together.
//
// On a loaded machine either thread can be put off by the scheduler, which says nothing of the
// mixer: a reading whose two clock reads lie far apart, and the readings near a block the device
// thread took late, are left out of the jitter figures (and counted). The load average it ran
// under stands beside them.
void BM_RealTimePlayback(benchmark::State& state) {
    for (auto _ : state) {
        double load[1] = {0};
        getloadavg(load, 1);
        auto owned = std::make_unique<flx::NullAudioDevice>(deviceRate, steadySeconds,
                                                            flx::NullAudioDevice::Pacing::pull);
        auto* device = owned.get();
        flx::Mixer mixer(std::move(owned));
        const flx::Mixer::Voice inst = startAll(mixer, true);

        constexpr double seconds = 3.0;
        constexpr double lateSeconds = 0.0005;
        constexpr double slowReadSeconds = 0.0001;
        const double blockSeconds = static_cast<double>(block) / deviceRate;
        const double start = steadySeconds() + 0.05;
        const int blocks = static_cast<int>(std::ceil(seconds / blockSeconds));
        std::vector<double> pulledAt(static_cast<size_t>(blocks), 0.0);
        std::atomic<bool> done{false};
        std::thread card([&] {
            const auto origin = std::chrono::steady_clock::now() +
                                std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                    std::chrono::duration<double>(start - steadySeconds()));
            for (int k = 0; k < blocks; ++k) {
                std::this_thread::sleep_until(origin + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                           std::chrono::duration<double>(k * blockSeconds)));
                pulledAt[static_cast<size_t>(k)] = steadySeconds();
                device->pull(block);
            }
            done = true;
        });

        const double cpuBefore = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        struct Reading {
            double at;
            double error;
        };
        std::vector<Reading> readings;
        int slowReads = 0;
        while (!done) {
            const double before = steadySeconds();
            const double reported = mixer.time(inst);
            const double after = steadySeconds();
            const double now = (before + after) / 2;
            // Past the first block, before the last one is due.
            if (now > start + blockSeconds && now < start + seconds - blockSeconds) {
                if (after - before > slowReadSeconds) {
                    ++slowReads;
                } else {
                    readings.push_back({now, reported - (now - start) * 1000.0});
                }
            }
            std::this_thread::sleep_for(std::chrono::microseconds(900));
        }
        card.join();
        const double cpu = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - cpuBefore;

        // A reading is disturbed from the moment a late block was due until a block after it came.
        int lateBlocks = 0;
        std::vector<std::pair<double, double>> disturbed;
        for (int k = 0; k < blocks; ++k) {
            const double due = start + k * blockSeconds;
            const double came = pulledAt[static_cast<size_t>(k)];
            if (came - due > lateSeconds) {
                ++lateBlocks;
                disturbed.emplace_back(due, came + blockSeconds);
            }
        }
        auto calm = [&](const Reading& reading) {
            return std::none_of(disturbed.begin(), disturbed.end(),
                                [&](const auto& span) { return reading.at >= span.first && reading.at <= span.second; });
        };
        auto spread = [](const std::vector<double>& errors, double& mean, double& worst, double& rms) {
            mean = 0;
            for (double e : errors) mean += e;
            mean /= std::max<size_t>(errors.size(), 1);
            worst = 0;
            double squares = 0;
            for (double e : errors) {
                worst = std::max(worst, std::abs(e - mean));
                squares += (e - mean) * (e - mean);
            }
            rms = std::sqrt(squares / std::max<size_t>(errors.size(), 1));
        };
        std::vector<double> all, kept;
        for (const Reading& reading : readings) {
            all.push_back(reading.error);
            if (calm(reading)) kept.push_back(reading.error);
        }
        double mean = 0, worst = 0, rms = 0, rawMean = 0, rawWorst = 0, rawRms = 0;
        spread(kept, mean, worst, rms);
        spread(all, rawMean, rawWorst, rawRms);
        state.counters["cpu_ms_per_audio_s"] = cpu * 1000.0 / seconds;
        state.counters["position_offset_ms"] = mean;
        state.counters["jitter_max_ms"] = worst;
        state.counters["jitter_rms_ms"] = rms;
        state.counters["jitter_max_all_readings_ms"] = rawWorst;
        state.counters["reads_kept"] = static_cast<double>(kept.size());
        state.counters["reads_left_out"] = static_cast<double>(all.size() - kept.size() + size_t(slowReads));
        state.counters["late_blocks"] = lateBlocks;
        state.counters["load_average"] = load[0];
    }
}
BENCHMARK(BM_RealTimePlayback)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
