// The busiest play screen: the densest generated chart (hard) played headless from its entry to
// its last note through a replay that hits every player note. Reports, at the median and the
// 99th percentile, CPU per update and per draw on the recording backend, the software-rendered
// frame beside the same quads drawn by a bare SDL loop, the song entry time (to the first frame
// drawn) and the game's peak RSS, each with its budget.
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

// The same quads drawn by a bare loop, one SDL_RenderGeometry call each: the floor. Its textures
// are made once for every frame it draws. A smooth quad is drawn filtered, as the game draws it:
// SDL's software renderer takes nearly twice as long over a filtered quad as over a nearest one,
// and that is rasterisation, not the engine's cost.
class BareSdl {
public:
    explicit BareSdl(flx::SdlRenderer& renderer) : sdl_(renderer.sdl()) {}
    ~BareSdl() {
        for (auto& [key, texture] : textures_) SDL_DestroyTexture(texture);
    }
    BareSdl(const BareSdl&) = delete;
    BareSdl& operator=(const BareSdl&) = delete;

    double drawUs(const std::vector<flx::Quad>& quads) {
        for (const flx::Quad& quad : quads) {
            if (quad.graphic && !textures_.contains({quad.graphic.get(), quad.smooth})) makeTexture(quad);
        }
        static constexpr int indices[6] = {0, 1, 2, 0, 2, 3};
        const auto start = Clock::now();
        SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
        SDL_RenderClear(sdl_);
        for (const flx::Quad& quad : quads) {
            SDL_Vertex v[4];
            const SDL_Color c{Uint8(quad.color.red()), Uint8(quad.color.green()), Uint8(quad.color.blue()),
                              Uint8(quad.color.alpha())};
            for (int i = 0; i < 4; ++i) {
                v[i] = SDL_Vertex{{quad.corners[i].x, quad.corners[i].y}, c, {quad.corners[i].u, quad.corners[i].v}};
            }
            SDL_RenderGeometry(sdl_, quad.graphic ? textures_[{quad.graphic.get(), quad.smooth}] : nullptr, v, 4,
                               indices, 6);
        }
        SDL_RenderFlush(sdl_);
        return since(start);
    }

private:
    void makeTexture(const flx::Quad& quad) {
        const flx::Graphic& g = *quad.graphic;
        SDL_Texture* texture =
            SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, g.width(), g.height());
        SDL_UpdateTexture(texture, nullptr, g.pixels().data(), g.width() * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, quad.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        textures_[{quad.graphic.get(), quad.smooth}] = texture;
    }

    SDL_Renderer* sdl_;
    std::map<std::pair<const flx::Graphic*, bool>, SDL_Texture*> textures_;
};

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

        // Entering ends when the song's first frame is drawn: images still decoding and the
        // textures still to make are part of it.
        auto software = flx::SdlRenderer::offscreen(flx::G::width, flx::G::height);
        auto play = flx::make<PlayState>();
        auto start = Clock::now();
        game.enter(LoadingState::getNextState(play));
        const double createUs = since(start);
        start = Clock::now();
        game.harness->game().draw(*software);
        const double firstFrameUs = since(start);
        state.counters["song_create_ms"] = createUs / 1000;
        state.counters["song_first_frame_ms"] = firstFrameUs / 1000;
        state.counters["song_entry_ms"] = (createUs + firstFrameUs) / 1000;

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

        flx::RecordingRenderer recording;
        std::vector<double> updates, draws, softwareFrames;
        std::vector<std::vector<flx::Quad>> sampled;
        int frame = 0;
        while (Conductor::songPosition < lastNote + 500 && !play->paused) {
            start = Clock::now();
            game.harness->frame(FRAME_MS);
            updates.push_back(since(start));
            start = Clock::now();
            game.harness->game().draw(recording);
            draws.push_back(since(start));
            if (++frame % 60 == 0) {
                start = Clock::now();
                game.harness->game().draw(*software);
                softwareFrames.push_back(since(start));
                sampled.push_back(recording.quads);
            }
        }

        // The game's peak, before the floor makes textures of its own.
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const double peakMb = double(usage.ru_maxrss) / 1024;
        state.counters["peak_rss_mb"] = peakMb;

        std::vector<double> bareFrames;
        {
            BareSdl bare(*software);
            for (const auto& quads : sampled) bareFrames.push_back(bare.drawUs(quads));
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

        std::sort(both.begin(), both.end());
        const double p99 = both[std::min(both.size() - 1, both.size() * 99 / 100)] / 1000;
        std::printf("budgets: update+draw p99 %.3f ms (< 1 ms), software/bare %.2f (<= 1.3), entry %.1f ms (< 150 ms; "
                    "create %.1f + first frame %.1f), peak RSS %.0f MB (< 300 MB)\n",
                    p99, softwareOverBare, (createUs + firstFrameUs) / 1000, createUs / 1000, firstFrameUs / 1000,
                    peakMb);
        PlayState::loadRep = false;
        PlayState::rep = nullptr;
    }
}

}  // namespace

BENCHMARK(BM_PlayDensestChart)->Unit(benchmark::kMillisecond)->Iterations(1);
