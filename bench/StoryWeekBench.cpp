// Memory over the heaviest story week (Cocoa, Eggnog, Winter-Horrorland, song to song), beside
// the peak of Cocoa alone; and Cocoa's first 5 s drawn every frame in a real window on the OpenGL
// renderer, which only runs under a display (scripts/bench-window.sh starts one).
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
#include "flx/platform/Window.hpp"
#include "flx/render/RecordingRenderer.hpp"
#include "flx/render/SdlRenderer.hpp"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr double FRAME_MS = 1000.0 / 60;
const std::vector<std::string> WEEK_5{"Cocoa", "Eggnog", "Winter-Horrorland"};

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void chooseWeek5(const std::vector<std::string>& playlist) {
    PlayState::storyPlaylist = playlist;
    PlayState::isStoryMode = true;
    PlayState::storyDifficulty = 2;
    PlayState::storyWeek = 5;
    PlayState::campaignScore = 0;
    PlayState::SONG = std::make_shared<SongData>(Song::loadFromJson(
        Highscore::formatSong(CoolUtil::lowerCase(playlist.front()), 2), playlist.front()));
}

void putBackSelection() {
    PlayState::loadRep = false;
    PlayState::rep = nullptr;
    PlayState::SONG = nullptr;
    PlayState::storyPlaylist.clear();
    PlayState::isStoryMode = false;
}

// Figures of a story week, by song: a song's peak runs from its first drawn frame to the next
// song's first drawn frame (the last song's, to the story menu), so each switch counts in the
// song it leaves.
struct Played {
    double entryPeakMb = 0;
    std::vector<double> peakMb;
    // The frame that builds the song's screen and draws it for the first time.
    std::vector<double> firstFrameMs;
};

double takePeakMb() {
    const double peak = bench::statusMb("VmHWM:");
    std::ofstream("/proc/self/clear_refs") << "5";
    return peak;
}

// The week played as a player plays it, from the story menu, every note hit, each song to its
// end. The frames a window would first show something new on are rasterised, as it would draw
// them: each song's first, and those from its end to the next song; so is every 30th. The others
// are drawn on the recording backend.
Played playWeek(const std::vector<std::string>& playlist) {
    testsupport::StartedGame game;
    game.harness->frames(121);
    auto software = flx::SdlRenderer::offscreen(flx::G::width, flx::G::height);
    flx::RecordingRenderer recording;
    flx::G::switchState(flx::make<StoryMenuState>());
    for (int frame = 0; frame < 90; ++frame) {
        game.harness->frame(FRAME_MS);
        game.harness->game().draw(*software);
    }
    Played played;
    bench::forgetPeak();
    chooseWeek5(playlist);
    LoadingState::loadAndSwitchState(flx::make<PlayState>(), true);
    const flx::State* shown = nullptr;
    for (int frame = 1; !shown || !game.harness->stateAs<StoryMenuState>(); ++frame) {
        const auto start = Clock::now();
        game.harness->frame(FRAME_MS);
        PlayState* play = game.harness->stateAs<PlayState>();
        if (play && play != shown) {
            game.harness->game().draw(*software);
            played.firstFrameMs.push_back(msSince(start));
            (shown ? played.peakMb.emplace_back() : played.entryPeakMb) = takePeakMb();
            shown = play;
            bench::hitEveryNote(*play);
            frame = 0;
        } else if (frame % 30 == 0 || (play && !play->canPause)) {
            game.harness->game().draw(*software);
        } else {
            game.harness->game().draw(recording);
            // A window keeps no quads past their frame, nor the images they show.
            recording = {};
        }
    }
    played.peakMb.push_back(takePeakMb());
    putBackSelection();
    return played;
}

void BM_StoryWeekPeakRss(benchmark::State& state) {
    for (auto _ : state) {
        const Played week = playWeek(WEEK_5);
        state.counters["entry_peak_mb"] = week.entryPeakMb;
        double peak = week.entryPeakMb;
        for (std::size_t song = 0; song < WEEK_5.size(); ++song) {
            state.counters[WEEK_5[song] + "_peak_mb"] = week.peakMb.at(song);
            state.counters[WEEK_5[song] + "_first_frame_ms"] = week.firstFrameMs.at(song);
            peak = std::max(peak, week.peakMb[song]);
        }
        state.counters["peak_rss_mb"] = peak;
    }
}

// Cocoa from the freeplay menu to 5 s into its song, every frame drawn in a window as the game
// draws it.
void BM_PlayCocoaInWindow(benchmark::State& state) {
    for (auto _ : state) {
        testsupport::StartedGame game;
        if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") != 0) {
            state.SkipWithError("needs a display: run scripts/bench-window.sh");
            return;
        }
        flx::Window window("bench", flx::G::width, flx::G::height);
        flx::SdlRenderer renderer(window);
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(SDL_GetRenderer(window.sdl()), &info);
        state.SetLabel(info.name);
        game.harness->frames(121);
        // A virtual display has no window manager to give the window focus; without it, no steps.
        game.harness->setFocus(true);
        flx::G::switchState(flx::make<FreeplayState>());
        game.harness->frame(FRAME_MS);
        bench::forgetPeak();
        PlayState::SONG = std::make_shared<SongData>(Song::loadFromJson(Highscore::formatSong("cocoa", 2), "Cocoa"));
        PlayState::storyDifficulty = 2;
        PlayState::storyWeek = 5;
        LoadingState::loadAndSwitchState(flx::make<PlayState>(), false);
        PlayState* play = nullptr;
        while (!play) {
            game.harness->frame(FRAME_MS);
            game.harness->game().draw(renderer);
            play = game.harness->stateAs<PlayState>();
        }
        bench::hitEveryNote(*play);
        // Memory holds level over a song once its first frames drew everything.
        while (game.harness->stateAs<PlayState>() == play && Conductor::songPosition < 5000) {
            game.harness->frame(FRAME_MS);
            game.harness->game().draw(renderer);
        }
        state.counters["peak_rss_mb"] = bench::statusMb("VmHWM:");
        putBackSelection();
    }
}

}  // namespace

BENCHMARK(BM_StoryWeekPeakRss)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PlayCocoaInWindow)->Unit(benchmark::kMillisecond)->Iterations(1);
