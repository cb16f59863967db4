// The busiest play screen: the densest generated chart (hard) played headless from its entry to
// its last note through a replay that hits every player note. Reports, at the median and the
// 99th percentile, CPU per update and per draw on the recording backend, the software-rendered
// frame beside the same quads drawn by a bare SDL loop, the song entry time and the peak RSS,
// each with its budget.
#include "Conductor.hpp"
#include "CoolUtil.hpp"
#include "Highscore.hpp"
#include "LoadingState.hpp"
#include "PlayState.hpp"
#include "Song.hpp"
#include "StartedGame.hpp"

#include "flx/core/G.hpp"
#include "flx/render/RecordingRenderer.hpp"
#include "flx/render/SdlRenderer.hpp"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

namespace {

constexpr double FRAME_MS = 1000.0 / 120;
const std::vector<std::pair<std::string, int>> SONGS{
    {"Tutorial", 0},      {"Bopeebo", 1},      {"Fresh", 1},          {"Dadbattle", 1},     {"Spookeez", 2},
    {"South", 2},         {"Monster", 2},      {"Pico", 3},           {"Philly", 3},        {"Blammed", 3},
    {"Satin-Panties", 4}, {"High", 4},         {"Milf", 4},           {"Cocoa", 5},         {"Eggnog", 5},
    {"Winter-Horrorland", 5}, {"Senpai", 6},   {"Roses", 6},          {"Thorns", 6},        {"Senpai-Pixel", 7},
    {"Roses-Pixel", 7},   {"Thorns-Pixel", 7}, {"No-iPhone", 8},      {"Bad-Tutorial", 8},  {"Bad-Pico", 8},
};

using Clock = std::chrono::steady_clock;
double since(Clock::time_point start) { return std::chrono::duration<double, std::micro>(Clock::now() - start).count(); }

void percentiles(benchmark::State& state, const std::string& name, std::vector<double> us) {
    std::sort(us.begin(), us.end());
    state.counters[name + "_median_us"] = us[us.size() / 2];
    state.counters[name + "_p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
}

// The same quads, one SDL_RenderGeometry call each, on textures made once: the floor.
double bareSdlUs(const flx::RecordingRenderer& recording, flx::SdlRenderer& renderer) {
    SDL_Renderer* sdl = renderer.sdl();
    std::map<const flx::Graphic*, SDL_Texture*> textures;
    for (const flx::Quad& quad : recording.quads) {
        if (!quad.graphic || textures.contains(quad.graphic.get())) continue;
        const flx::Graphic& g = *quad.graphic;
        SDL_Texture* texture =
            SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, g.width(), g.height());
        SDL_UpdateTexture(texture, nullptr, g.pixels().data(), g.width() * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        textures[quad.graphic.get()] = texture;
    }
    static constexpr int indices[6] = {0, 1, 2, 0, 2, 3};
    const auto start = Clock::now();
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    for (const flx::Quad& quad : recording.quads) {
        SDL_Vertex v[4];
        const SDL_Color c{Uint8(quad.color.red()), Uint8(quad.color.green()), Uint8(quad.color.blue()),
                          Uint8(quad.color.alpha())};
        for (int i = 0; i < 4; ++i) {
            v[i] = SDL_Vertex{{quad.corners[i].x, quad.corners[i].y}, c, {quad.corners[i].u, quad.corners[i].v}};
        }
        SDL_RenderGeometry(sdl, quad.graphic ? textures[quad.graphic.get()] : nullptr, v, 4, indices, 6);
    }
    SDL_RenderFlush(sdl);
    const double us = since(start);
    for (auto& [graphic, texture] : textures) SDL_DestroyTexture(texture);
    return us;
}

void BM_PlayDensestChart(benchmark::State& state) {
    for (auto _ : state) {
        testsupport::StartedGame game;

        std::pair<std::string, int> densest;
        std::size_t mostNotes = 0;
        for (const auto& [song, week] : SONGS) {
            const SongData chart = Song::loadFromJson(Highscore::formatSong(CoolUtil::lowerCase(song), 2), song);
            std::size_t count = 0;
            for (std::size_t s = 0; s < chart.sectionCount(); ++s) count += chart.section(s).sectionNotes().size();
            if (count > mostNotes) {
                mostNotes = count;
                densest = {song, week};
            }
        }
        state.SetLabel(densest.first + " (hard)");
        state.counters["chart_notes"] = double(mostNotes);

        PlayState::SONG = std::make_shared<SongData>(
            Song::loadFromJson(Highscore::formatSong(CoolUtil::lowerCase(densest.first), 2), densest.first));
        PlayState::storyDifficulty = 2;
        PlayState::storyWeek = densest.second;
        PlayState::loadRep = true;
        PlayState::rep = std::make_shared<Replay>("bench");

        auto play = flx::make<PlayState>();
        const auto entry = Clock::now();
        game.enter(LoadingState::getNextState(play));
        state.counters["song_entry_ms"] = since(entry) / 1000;

        // Every player note pressed on its time and held over its hold.
        static const std::array<std::string, 4> lanes{"left", "down", "up", "right"};
        ReplayData& replay = PlayState::rep->replay;
        double lastNote = 0;
        for (const flx::Ref<Note>& note : play->unspawnNotes) {
            if (!note->mustPress || note->isSustainNote) continue;
            replay.keyPresses.push_back({note->strumTime - 1, lanes[std::size_t(note->noteData)]});
            replay.keyReleases.push_back({note->strumTime + note->sustainLength + 5, lanes[std::size_t(note->noteData)]});
            lastNote = std::max(lastNote, note->strumTime + note->sustainLength);
        }
        std::ranges::stable_sort(replay.keyReleases, {}, &ReplayKeyEvent::time);

        auto software = flx::SdlRenderer::offscreen(flx::G::width, flx::G::height);
        flx::RecordingRenderer recording;
        std::vector<double> updates, draws, softwareFrames, bareFrames;
        int frame = 0;
        while (Conductor::songPosition < lastNote + 500 && !play->paused) {
            auto start = Clock::now();
            game.harness->frame(FRAME_MS);
            updates.push_back(since(start));
            start = Clock::now();
            game.harness->game().draw(recording);
            draws.push_back(since(start));
            if (++frame % 60 == 0) {
                start = Clock::now();
                game.harness->game().draw(*software);
                softwareFrames.push_back(since(start));
                bareFrames.push_back(bareSdlUs(recording, *software));
            }
        }
        percentiles(state, "update", updates);
        percentiles(state, "draw_recording", draws);
        std::vector<double> both(updates.size());
        for (std::size_t i = 0; i < both.size(); ++i) both[i] = updates[i] + draws[i];
        percentiles(state, "update_plus_draw", both);
        percentiles(state, "software_frame", softwareFrames);
        percentiles(state, "bare_sdl_frame", bareFrames);
        std::sort(softwareFrames.begin(), softwareFrames.end());
        std::sort(bareFrames.begin(), bareFrames.end());
        const double softwareOverBare = softwareFrames[softwareFrames.size() / 2] / bareFrames[bareFrames.size() / 2];
        state.counters["software_over_bare"] = softwareOverBare;
        state.counters["frames"] = double(frame);
        state.counters["sicks"] = PlayState::sicks;
        state.counters["misses"] = PlayState::misses;

        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const double peakMb = double(usage.ru_maxrss) / 1024;
        state.counters["peak_rss_mb"] = peakMb;

        std::sort(both.begin(), both.end());
        const double p99 = both[std::min(both.size() - 1, both.size() * 99 / 100)] / 1000;
        std::printf("budgets: update+draw p99 %.3f ms (< 1 ms), software/bare %.2f (<= 1.3), entry %.1f ms (< 150 ms), "
                    "peak RSS %.0f MB (< 300 MB)\n",
                    p99, softwareOverBare, state.counters["song_entry_ms"].value, peakMb);
        PlayState::loadRep = false;
        PlayState::rep = nullptr;
    }
}

}  // namespace

BENCHMARK(BM_PlayDensestChart)->Unit(benchmark::kMillisecond)->Iterations(1);
