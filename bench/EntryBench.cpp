// Entering a song as a player does, from the freeplay menu's choice. Reports the entry time of the
// smallest and the largest stage (choice to first drawn play frame, transitions off), the longest
// frame of an entry, a restart and a retry with the fade on, the longest frame of entering each
// song with the fade on, and the peak RSS of playing the heaviest stage's song to its end.
#include "Conductor.hpp"
#include "CoolUtil.hpp"
#include "EveryNoteHit.hpp"
#include "FreeplayState.hpp"
#include "Highscore.hpp"
#include "LoadingState.hpp"
#include "PlayState.hpp"
#include "ProcessMemory.hpp"
#include "Song.hpp"
#include "StartedGame.hpp"
#include "StoryMenuState.hpp"

#include "flx/core/G.hpp"
#include "flx/core/TransitionableState.hpp"
#include "flx/render/GraphicsCache.hpp"
#include "flx/render/RecordingRenderer.hpp"
#include "flx/render/SdlRenderer.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr double FRAME_MS = 1000.0 / 60;

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Choice {
    std::string song;
    int week;
};
const Choice COCOA{"Cocoa", 5};
const Choice DADBATTLE{"Dadbattle", 1};
const Choice ROSES_PIXEL{"Roses-Pixel", 7};

// What the freeplay menu sets before it asks for the song.
void select(const Choice& choice) {
    PlayState::SONG = std::make_shared<SongData>(
        Song::loadFromJson(Highscore::formatSong(CoolUtil::lowerCase(choice.song), 1), choice.song));
    PlayState::isStoryMode = false;
    PlayState::storyDifficulty = 1;
    PlayState::storyWeek = choice.week;
}

// The menu the choice is made on, entered with the transitions given (none for "off").
struct Menu {
    explicit Menu(bool fade) {
        // The title sets the fades a second in, once a run; they are kept for the runs after one
        // without them.
        game.harness->frames(121);
        static auto fadeIn = flx::TransitionableState::defaultTransIn;
        static auto fadeOut = flx::TransitionableState::defaultTransOut;
        flx::TransitionableState::defaultTransIn = fade ? fadeIn : nullptr;
        flx::TransitionableState::defaultTransOut = fade ? fadeOut : nullptr;
        enter();
    }
    ~Menu() {
        PlayState::loadRep = false;
        PlayState::rep = nullptr;
        PlayState::SONG = nullptr;
    }
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    // To the menu, past its own fade-in.
    void enter() {
        flx::G::switchState(flx::make<FreeplayState>());
        while (!game.harness->stateAs<FreeplayState>()) game.harness->frame(FRAME_MS);
        game.harness->frames(90, FRAME_MS);
        game.harness->game().draw(*software);
    }

    // One frame as the game runs it: its steps, then the drawing.
    double frameMs() {
        const auto start = Clock::now();
        game.harness->frame(FRAME_MS);
        game.harness->game().draw(*software);
        return msSince(start);
    }

    testsupport::StartedGame game;
    std::unique_ptr<flx::SdlRenderer> software = flx::SdlRenderer::offscreen(flx::G::width, flx::G::height);
};

void BM_SongEntry(benchmark::State& state, const Choice& choice) {
    for (auto _ : state) {
        Menu menu(false);
        select(choice);
        auto start = Clock::now();
        LoadingState::loadAndSwitchState(flx::make<PlayState>(), false);
        while (!menu.game.harness->stateAs<PlayState>()) menu.game.harness->frame(FRAME_MS);
        state.counters["create_ms"] = msSince(start);
        menu.game.harness->game().draw(*menu.software);
        state.counters["entry_ms"] = msSince(start);
    }
}

struct Frames {
    double longestMs = 0;
    double medianMs = 0;
};

// Every frame from the request to a second and a half into the new play screen, each given the
// wall time of its step as the game's frame limiter gives it: the decodes on the engine's threads
// run through a fade of the length a player sees, not one of the few milliseconds its frames cost.
Frames framesOf(Menu& menu, const std::function<void()>& request) {
    const flx::State* before = &menu.game.harness->state();
    request();
    std::vector<double> ms;
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(FRAME_MS));
    for (int after = 0; after < 90;) {
        const auto start = Clock::now();
        ms.push_back(menu.frameMs());
        if (&menu.game.harness->state() != before) ++after;
        std::this_thread::sleep_until(start + period);
    }
    Frames frames{*std::max_element(ms.begin(), ms.end())};
    std::nth_element(ms.begin(), ms.begin() + long(ms.size() / 2), ms.end());
    frames.medianMs = ms[ms.size() / 2];
    return frames;
}

// The frames are rasterised in software, so the longest is beside the median, most of which is
// rasterising on a machine without a GPU.
void BM_LongestEntryFrame(benchmark::State& state) {
    for (auto _ : state) {
        Menu menu(true);
        select(COCOA);
        const std::vector<std::pair<std::string, std::function<void()>>> requests{
            {"entry", [] { LoadingState::loadAndSwitchState(flx::make<PlayState>(), false); }},
            {"restart", [] { flx::G::resetState(); }},
            {"retry", [] { LoadingState::loadAndSwitchState(flx::make<PlayState>()); }},
        };
        for (const auto& [name, request] : requests) {
            const Frames frames = framesOf(menu, request);
            state.counters[name + "_longest_frame_ms"] = frames.longestMs;
            state.counters[name + "_median_frame_ms"] = frames.medianMs;
        }
    }
}

// Each song chosen in turn, back on the menu between two, as a player goes through them.
void BM_LongestEntryFrameEverySong(benchmark::State& state) {
    const StoryMenuState weeks;
    for (auto _ : state) {
        Menu menu(true);
        double worst = 0;
        std::string worstSong;
        for (std::size_t week = 0; week < weeks.weekData.size(); ++week) {
            for (const std::string& song : weeks.weekData[week]) {
                select({song, int(week)});
                const Frames frames =
                    framesOf(menu, [] { LoadingState::loadAndSwitchState(flx::make<PlayState>(), false); });
                state.counters[song + "_longest_frame_ms"] = frames.longestMs;
                if (frames.longestMs > worst) {
                    worst = frames.longestMs;
                    worstSong = song;
                }
                menu.enter();
            }
        }
        state.counters["worst_longest_frame_ms"] = worst;
        state.SetLabel("worst: " + worstSong);
    }
}

// The song played to its end, every frame drawn as the game draws it; every 30th is rasterised,
// so the textures a player's renderer holds are held here too.
void BM_PlayCocoaPeakRss(benchmark::State& state) {
    for (auto _ : state) {
        flx::GraphicsCache::clear();
        bench::forgetPeak();
        const double before = bench::statusMb("VmRSS:");
        {
            Menu menu(false);
            select(COCOA);
            LoadingState::loadAndSwitchState(flx::make<PlayState>(), false);
            while (!menu.game.harness->stateAs<PlayState>()) menu.game.harness->frame(FRAME_MS);
            PlayState& play = *menu.game.harness->stateAs<PlayState>();
            const double lastNote = bench::hitEveryNote(play);
            flx::RecordingRenderer recording;
            for (int frame = 0; menu.game.harness->stateAs<PlayState>() == &play; ++frame) {
                menu.game.harness->frame(FRAME_MS);
                if (frame % 30 == 0) {
                    menu.game.harness->game().draw(*menu.software);
                } else {
                    menu.game.harness->game().draw(recording);
                }
                if (Conductor::songPosition > lastNote + 5000) break;
            }
            state.counters["misses"] = PlayState::misses;
        }
        state.counters["rss_before_mb"] = before;
        state.counters["peak_rss_mb"] = bench::statusMb("VmHWM:");
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_SongEntry, Cocoa, COCOA)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK_CAPTURE(BM_SongEntry, Dadbattle, DADBATTLE)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK_CAPTURE(BM_SongEntry, RosesPixel, ROSES_PIXEL)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_LongestEntryFrame)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_LongestEntryFrameEverySong)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_PlayCocoaPeakRss)->Unit(benchmark::kMillisecond)->Iterations(1);
