// 2,000 animated, scaled, tinted sprites on two cameras: CPU time per update, per draw on the
// recording backend (the engine's own cost), and per draw on the software renderer beside the
// same quads drawn by a bare SDL loop batched per texture as the game batches (the floor).
#include "BareSdl.hpp"

#include "flx/core/G.hpp"
#include "flx/core/State.hpp"
#include "flx/display/Sprite.hpp"
#include "flx/render/GraphicsCache.hpp"
#include "flx/render/RecordingRenderer.hpp"
#include "flx/render/SdlRenderer.hpp"
#include "flx/testing/Harness.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

constexpr int SPRITES = 2000;
constexpr int CELL = 60;

class SceneState : public flx::State {
public:
    void create() override {
        std::vector<std::uint32_t> pixels(4 * CELL * CELL);
        for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xFF000000u | std::uint32_t(i * 2654435761u >> 8);
        auto sheet = flx::GraphicsCache::put("bench:sheet", 4 * CELL, CELL, std::move(pixels));
        auto hud = flx::make<flx::Camera>();
        hud->bgColor = flx::Color::TRANSPARENT;
        hud->zoom = 0.9;
        flx::G::cameras.add(hud, false);
        auto world = flx::make<flx::Group<flx::Basic>>();
        auto overlay = flx::make<flx::Group<flx::Basic>>();
        overlay->cameras = {hud};
        for (int i = 0; i < SPRITES; ++i) {
            auto sprite = flx::make<flx::Sprite>((i * 37) % 1220, (i * 53) % 660);
            sprite->loadGraphic(sheet, true, CELL, CELL);
            sprite->animation.add("spin", {0, 1, 2, 3}, 24);
            sprite->animation.play("spin", true, false, i % 4);
            sprite->scale.set(0.8 + (i % 5) * 0.1, 0.8 + (i % 3) * 0.2);
            sprite->color = flx::Color::fromRGB(255, 128 + i % 128, 200);
            sprite->setAlpha(0.9);
            (i % 2 ? overlay : world)->add(sprite);
        }
        add(world);
        add(overlay);
    }
};

struct Timings {
    std::vector<double> us;
    void report(benchmark::State& state) {
        std::sort(us.begin(), us.end());
        state.counters["median_us"] = us[us.size() / 2];
        state.counters["p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
    }
};

template <typename Fn>
Timings measure(benchmark::State& state, Fn&& fn) {
    Timings timings;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        fn();
        timings.us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    return timings;
}

void BM_Update(benchmark::State& state) {
    flx::testing::Harness harness(flx::make<SceneState>());
    measure(state, [&] { harness.game().step(1.0 / 120); }).report(state);
}

void BM_DrawRecording(benchmark::State& state) {
    flx::testing::Harness harness(flx::make<SceneState>());
    flx::RecordingRenderer recording;
    measure(state, [&] { harness.game().draw(recording); }).report(state);
    state.counters["quads"] = double(recording.quads.size());
}

// Each frame drawn by the game on the software renderer, then by the floor: the same quads drawn
// by a bare SDL loop batched per texture as the game batches. Taken in turn, so that both see
// the same load.
void BM_DrawSoftware(benchmark::State& state) {
    flx::testing::Harness harness(flx::make<SceneState>());
    flx::RecordingRenderer recording;
    harness.game().draw(recording);
    auto renderer = flx::SdlRenderer::offscreen(flx::G::width, flx::G::height);
    BareSdl bare(renderer->sdl());
    Timings timings;
    std::vector<double> floor;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        harness.game().draw(*renderer);
        timings.us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        floor.push_back(bare.drawUs(recording.quads));
    }
    timings.report(state);
    std::sort(floor.begin(), floor.end());
    state.counters["floor_median_us"] = floor[floor.size() / 2];
    state.counters["software_over_floor"] = state.counters["median_us"] / floor[floor.size() / 2];
}

}  // namespace

BENCHMARK(BM_Update)->Unit(benchmark::kMicrosecond)->Iterations(500);
BENCHMARK(BM_DrawRecording)->Unit(benchmark::kMicrosecond)->Iterations(500);
BENCHMARK(BM_DrawSoftware)->Unit(benchmark::kMillisecond)->Iterations(30);
