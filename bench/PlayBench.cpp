// The play screen run headless through a replay that hits every player note, on the densest
// generated chart (hard) and on the heaviest stage (Cocoa on the mall):
// - a whole chart: CPU per update and per draw on the recording backend at the median and the
//   99th percentile, the software-rendered frame, and the resident memory after the song's first
//   second, at its end and at its peak;
// - memory over a chart of more than 3,000 hits, the rating pop-up's busiest case;
// - the software-rendered frame beside the floor, the same quads drawn unclipped by a bare SDL
//   loop batched per texture as the game batches;
// - the software-rendered frame of one song on each stage beside the default stage's.
#include "Conductor.hpp"
#include "CoolUtil.hpp"
#include "Highscore.hpp"
#include "LoadingState.hpp"
#include "PlayState.hpp"
#include "Song.hpp"
#include "BareSdl.hpp"
#include "StartedGame.hpp"

#include "flx/core/G.hpp"
#include "flx/render/RecordingRenderer.hpp"
#include "flx/render/SdlRenderer.hpp"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <vector>

namespace {

constexpr double FRAME_MS = 1000.0 / 120;

struct SongPick {
    std::string name;
    int week;
};

const std::vector<SongPick> SONGS{
    {"Tutorial", 0},      {"Bopeebo", 1},      {"Fresh", 1},          {"Dadbattle", 1},     {"Spookeez", 2},
    {"South", 2},         {"Monster", 2},      {"Pico", 3},           {"Philly", 3},        {"Blammed", 3},
    {"Satin-Panties", 4}, {"High", 4},         {"Milf", 4},           {"Cocoa", 5},         {"Eggnog", 5},
    {"Winter-Horrorland", 5}, {"Senpai", 6},   {"Roses", 6},          {"Thorns", 6},        {"Senpai-Pixel", 7},
    {"Roses-Pixel", 7},   {"Thorns-Pixel", 7}, {"No-iPhone", 8},      {"Bad-Tutorial", 8},  {"Bad-Pico", 8},
};

const SongPick COCOA{"Cocoa", 5};
// On the default stage: every other stage's frame is measured against its frame.
const SongPick DEFAULT_STAGE{"Dadbattle", 1};
// One song on each other stage, pixel ones with the characters each draws.
const std::vector<SongPick> STAGES{
    {"Spookeez", 2}, {"Pico", 3},   {"High", 4},  {"Cocoa", 5},        {"Winter-Horrorland", 5},
    {"Senpai", 6},   {"Roses", 6},  {"Thorns", 6}, {"Senpai-Pixel", 7}, {"Roses-Pixel", 7},
    {"Thorns-Pixel", 7},
};

SongData chartOf(const SongPick& song) {
    return Song::loadFromJson(Highscore::formatSong(CoolUtil::lowerCase(song.name), 2), song.name);
}

const SongPick& densestSong() {
    static const SongPick densest = [] {
        testsupport::StartedGame game;
        SongPick most = SONGS.front();
        std::size_t mostNotes = 0;
        for (const SongPick& song : SONGS) {
            const SongData chart = chartOf(song);
            std::size_t count = 0;
            for (std::size_t s = 0; s < chart.sectionCount(); ++s) count += chart.section(s).sectionNotes().size();
            if (count > mostNotes) {
                mostNotes = count;
                most = song;
            }
        }
        return most;
    }();
    return densest;
}

// Dadbattle's chart with a player note every 21 ms, the lanes in turn, from its third section to
// its last note (the song goes on a little after it): over 3,000 hits.
SongData thousandsOfHits() {
    std::ifstream file(MORV_BUILD_ROOT "/assets/data/dadbattle/dadbattle-hard.json");
    nlohmann::json chart = nlohmann::json::parse(file);
    nlohmann::json& sections = chart["song"]["notes"];
    const double sectionMs = 4 * 60000.0 / chart["song"]["bpm"].get<double>();
    double lastNote = 0;
    for (const nlohmann::json& section : sections) {
        for (const nlohmann::json& note : section["sectionNotes"]) lastNote = std::max(lastNote, note[0].get<double>());
    }
    int lane = 0;
    for (std::size_t index = 2; index < sections.size(); ++index) {
        nlohmann::json& section = sections[index];
        const int side = section["mustHitSection"].get<bool>() ? 0 : 4;
        const double end = std::min(double(index + 1) * sectionMs, lastNote);
        for (double at = double(index) * sectionMs; at < end; at += 21) {
            section["sectionNotes"].push_back({at, side + lane, 0});
            lane = (lane + 1) % 4;
        }
    }
    return Song::parseJSONshit(chart.dump(), "thousands of hits");
}

using Clock = std::chrono::steady_clock;
double since(Clock::time_point start) { return std::chrono::duration<double, std::micro>(Clock::now() - start).count(); }

// A rasterised frame is drawn a few times over and its cheapest drawing kept: what else runs on
// the machine comes and goes (the same frame drawn again can take twice as long), the frame's
// own cost stays.
double cheapestOf(const std::function<double()>& draw) {
    double cheapest = draw();
    for (int again = 1; again < 3; ++again) cheapest = std::min(cheapest, draw());
    return cheapest;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double p99(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * 99 / 100)];
}

void percentiles(benchmark::State& state, const std::string& name, const std::vector<double>& us) {
    state.counters[name + "_median_us"] = median(us);
    state.counters[name + "_p99_us"] = p99(us);
}

double residentMb() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double peakResidentMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

// One song entered from a menu's choice and played by a replay that presses every player note on
// its time and holds it over its hold. Every frame is updated and drawn on the recording backend;
// every `softwareEvery` frames from the song's start one is rasterised as well.
class SongRun {
public:
    explicit SongRun(const SongPick& song) : SongRun(song, [&] { return chartOf(song); }) {}

    // The chart is read once the game has started.
    template <typename Chart>
    SongRun(const SongPick& song, Chart&& chart) {
        PlayState::SONG = std::make_shared<SongData>(chart());
        PlayState::isStoryMode = false;
        PlayState::storyDifficulty = 2;
        PlayState::storyWeek = song.week;
        PlayState::loadRep = true;
        PlayState::rep = std::make_shared<Replay>("bench");
        play_ = flx::make<PlayState>();
        game_.enter(LoadingState::getNextState(play_));
        software_ = flx::SdlRenderer::offscreen(flx::G::width, flx::G::height);
        // The renderer makes the textures of the song's images a few milliseconds a frame, ahead
        // of need: done here, before any frame is timed, so a sampled frame costs what drawing
        // the stage costs and not its loading.
        for (int frame = 0; frame < 30; ++frame) game_.harness->game().draw(*software_);

        static const std::array<std::string, 4> lanes{"left", "down", "up", "right"};
        ReplayData& replay = PlayState::rep->replay;
        for (const flx::Ref<Note>& note : play_->unspawnNotes) {
            if (!note->mustPress || note->isSustainNote) continue;
            replay.keyPresses.push_back({note->strumTime - 1, lanes[std::size_t(note->noteData)]});
            replay.keyReleases.push_back(
                {note->strumTime + note->sustainLength + 5, lanes[std::size_t(note->noteData)]});
            lastNoteMs = std::max(lastNoteMs, note->strumTime + note->sustainLength);
        }
        std::ranges::stable_sort(replay.keyReleases, {}, &ReplayKeyEvent::time);
    }

    ~SongRun() {
        PlayState::loadRep = false;
        PlayState::rep = nullptr;
    }

    SongRun(const SongRun&) = delete;
    SongRun& operator=(const SongRun&) = delete;

    // Plays until the song position reaches `untilMs` or the song ends; each rasterised frame's
    // quads go to `rasterised`, if given, right after it.
    void playUntil(double untilMs, int softwareEvery,
                   const std::function<void(const std::vector<flx::Quad>&)>& rasterised = {}) {
        int frame = 0;
        while (Conductor::songPosition < untilMs && !play_->paused && &game_.harness->state() == play_.get()) {
            auto start = Clock::now();
            game_.harness->frame(FRAME_MS);
            updates.push_back(since(start));
            start = Clock::now();
            game_.harness->game().draw(recording_);
            draws.push_back(since(start));
            if (firstSecondMb == 0 && Conductor::songPosition >= 1000) firstSecondMb = residentMb();
            if (Conductor::songPosition >= 0 && frame++ % softwareEvery == 0) {
                softwareFrames.push_back(cheapestOf([&] {
                    const auto drawStart = Clock::now();
                    game_.harness->game().draw(*software_);
                    return since(drawStart);
                }));
                if (rasterised) rasterised(recording_.quads);
            }
        }
    }

    flx::SdlRenderer& software() { return *software_; }

    double lastNoteMs = 0;
    double firstSecondMb = 0;
    std::vector<double> updates, draws, softwareFrames;

private:
    testsupport::StartedGame game_;
    flx::Ref<PlayState> play_;
    std::unique_ptr<flx::SdlRenderer> software_;
    flx::RecordingRenderer recording_;
};

// A whole chart. The quads are not kept, so that the memory figures are the game's alone.
void playWholeChart(benchmark::State& state, const SongPick& song) {
    for (auto _ : state) {
        SongRun run(song);
        state.SetLabel(song.name + " (hard)");
        run.playUntil(run.lastNoteMs + 500, 60);
        const double endMb = residentMb();

        std::vector<double> both(run.updates.size());
        for (std::size_t i = 0; i < both.size(); ++i) both[i] = run.updates[i] + run.draws[i];
        percentiles(state, "update", run.updates);
        percentiles(state, "draw_recording", run.draws);
        percentiles(state, "update_plus_draw", both);
        state.counters["software_frame_median_ms"] = median(run.softwareFrames) / 1000;
        state.counters["frames"] = double(run.updates.size());
        state.counters["hits"] = PlayState::sicks + PlayState::goods + PlayState::bads + PlayState::shits;
        state.counters["misses"] = PlayState::misses;
        state.counters["rss_first_second_mb"] = run.firstSecondMb;
        state.counters["rss_end_mb"] = endMb;
        state.counters["rss_growth_mb"] = endMb - run.firstSecondMb;
        state.counters["peak_rss_mb"] = peakResidentMb();
    }
}

void BM_PlayDensestChart(benchmark::State& state) { playWholeChart(state, densestSong()); }

void BM_MemoryOverThousandsOfHits(benchmark::State& state) {
    for (auto _ : state) {
        SongRun run(DEFAULT_STAGE, thousandsOfHits);
        state.SetLabel("Dadbattle with a note every 21 ms");
        run.playUntil(run.lastNoteMs + 500, 600);
        const double endMb = residentMb();
        state.counters["hits"] = PlayState::sicks + PlayState::goods + PlayState::bads + PlayState::shits;
        state.counters["misses"] = PlayState::misses;
        state.counters["rss_first_second_mb"] = run.firstSecondMb;
        state.counters["rss_end_mb"] = endMb;
        state.counters["rss_growth_mb"] = endMb - run.firstSecondMb;
    }
}
void BM_PlayCocoa(benchmark::State& state) { playWholeChart(state, COCOA); }

// Twenty seconds of the song, each sampled frame rasterised by the game and then at once by the
// floor, so that both meet the machine in the same mood.
void softwareOverFloor(benchmark::State& state, const SongPick& song) {
    for (auto _ : state) {
        SongRun run(song);
        state.SetLabel(song.name + " (hard)");
        std::vector<double> floor;
        {
            BareSdl bare(run.software().sdl());
            run.playUntil(20000, 30, [&](const std::vector<flx::Quad>& quads) {
                floor.push_back(cheapestOf([&] { return bare.drawUs(quads); }));
            });
        }
        const double softwareMs = median(run.softwareFrames) / 1000;
        const double floorMs = median(floor) / 1000;
        state.counters["software_frame_ms"] = softwareMs;
        state.counters["floor_frame_ms"] = floorMs;
        state.counters["software_over_floor"] = softwareMs / floorMs;
    }
}

void BM_SoftwareOverFloorCocoa(benchmark::State& state) { softwareOverFloor(state, COCOA); }
void BM_SoftwareOverFloorDensestChart(benchmark::State& state) { softwareOverFloor(state, densestSong()); }

// The median software frame over six seconds of the song, from its start.
double stageFrameMs(const SongPick& song) {
    SongRun run(song);
    run.playUntil(6000, 30);
    return median(run.softwareFrames) / 1000;
}

// The machine's speed drifts over seconds, so each stage is taken between two takes of the
// default stage and set against their mean.
void BM_StageFrames(benchmark::State& state) {
    for (auto _ : state) {
        double defaultBefore = stageFrameMs(DEFAULT_STAGE);
        double defaultSum = defaultBefore;
        double worst = 0;
        std::string worstSong;
        for (const SongPick& song : STAGES) {
            const double ms = stageFrameMs(song);
            const double defaultAfter = stageFrameMs(DEFAULT_STAGE);
            const double ratio = ms / ((defaultBefore + defaultAfter) / 2);
            defaultSum += defaultAfter;
            defaultBefore = defaultAfter;
            state.counters[song.name + "_ms"] = ms;
            state.counters[song.name + "_over_default"] = ratio;
            if (ratio > worst) {
                worst = ratio;
                worstSong = song.name;
            }
        }
        state.counters[DEFAULT_STAGE.name + "_ms"] = defaultSum / double(STAGES.size() + 1);
        state.counters["worst_over_default"] = worst;
        state.SetLabel("worst: " + worstSong + ", against " + DEFAULT_STAGE.name);
    }
}

}  // namespace

BENCHMARK(BM_PlayDensestChart)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MemoryOverThousandsOfHits)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PlayCocoa)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SoftwareOverFloorCocoa)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SoftwareOverFloorDensestChart)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_StageFrames)->Unit(benchmark::kMillisecond)->Iterations(1);
