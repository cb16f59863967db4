// Reading the outside files that grow with play: long replays and charts of many sections, through
// the shared JSON reader and the chart reader. Reading time has to grow in step with the file.
#include "Song.hpp"

#include "flx/util/JsonRead.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A replay as the game writes it, with `events` presses and as many releases.
std::string replayText(int events) {
    static const char* const keys[] = {"left", "down", "up", "right"};
    std::string list;
    for (int i = 0; i < events; ++i) {
        if (i) list += ',';
        list += "{\"time\":" + std::to_string(1234.5 + i * 37.25) + ",\"key\":\"" + keys[i % 4] + "\"}";
    }
    return "{\"songName\":\"bopeebo\",\"songDiff\":2,\"keyPresses\":[" + list + "],\"keyReleases\":[" + list +
           "],\"timestamp\":\"2024-05-01 12:00:00\",\"replayGameVer\":\"1.0\"}";
}

// About 21 bytes a section.
std::string chartText(int sections) {
    std::string list;
    for (int i = 0; i < sections; ++i) list += i ? ",{\"lengthInSteps\":16}" : "{\"lengthInSteps\":16}";
    return R"({"song":{"song":"Big","bpm":150,"speed":1,"needsVoices":true,"player1":"bf","player2":"dad","notes":[)" +
           list + "]}}";
}

void readReplay(benchmark::State& state, const std::string& text) {
    for (auto _ : state) benchmark::DoNotOptimize(flx::JsonRead::parse(text));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
    state.counters["MB"] = double(text.size()) / 1e6;
}

void BM_ReadReplayOf80000Events(benchmark::State& state) {
    static const std::string text = replayText(40000);
    readReplay(state, text);
}
BENCHMARK(BM_ReadReplayOf80000Events)->Unit(benchmark::kMillisecond);

void BM_ReadReplayOf10MB(benchmark::State& state) {
    static const std::string text = replayText(150000);
    readReplay(state, text);
}
BENCHMARK(BM_ReadReplayOf10MB)->Unit(benchmark::kMillisecond);

void BM_ReadChartOf250000Sections(benchmark::State& state) {
    static const std::string text = chartText(250000);
    for (auto _ : state) benchmark::DoNotOptimize(Song::parseJSONshit(text, "data/big/big.json"));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
    state.counters["MB"] = double(text.size()) / 1e6;
}
BENCHMARK(BM_ReadChartOf250000Sections)->Unit(benchmark::kMillisecond);

}  // namespace
