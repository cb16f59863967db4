// How long the whole asset generator takes on eight cores: the build runs it whenever the
// generator changes, so it must stay well under two minutes.
#include <benchmark/benchmark.h>

#include <sched.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

void BM_AssetgenOnEightCores(benchmark::State& state) {
    // bench/morv_bench sits beside tools/assetgen/assetgen in the build tree.
    const fs::path build = fs::canonical("/proc/self/exe").parent_path().parent_path();
    const fs::path generator = build / "tools/assetgen/assetgen";
    if (!fs::exists(generator)) {
        state.SkipWithError("assetgen is not built");
        return;
    }
    cpu_set_t all, eight;
    sched_getaffinity(0, sizeof all, &all);
    CPU_ZERO(&eight);
    for (int cpu = 0, kept = 0; cpu < CPU_SETSIZE && kept < 8; ++cpu)
        if (CPU_ISSET(cpu, &all))
            CPU_SET(cpu, &eight), ++kept;
    const fs::path out = fs::temp_directory_path() / ("assetgen-bench-" + std::to_string(::getpid()));
    std::string command = "'";
    command.append(generator.string()).append("' '").append(out.string()).append("'");
    // The generator inherits the affinity and sizes its worker pool by it.
    sched_setaffinity(0, sizeof eight, &eight);
    for (auto _ : state) {
        fs::remove_all(out);
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("assetgen failed");
    }
    sched_setaffinity(0, sizeof all, &all);
    fs::remove_all(out);
}

BENCHMARK(BM_AssetgenOnEightCores)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace
