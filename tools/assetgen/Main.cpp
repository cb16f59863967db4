// assetgen <output root>: writes every asset of the game into <root>/assets and the eleven
// library manifests into <root>/manifest.
#include "Output.hpp"
#include "Registry.hpp"

#include <fmt/format.h>

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: assetgen <output root>\n");
        return 2;
    }
    assetgen::Output output{argv[1]};
    const std::vector<assetgen::Job> jobs = assetgen::Registry::instance().jobs();

    // Workers share this counter: each increment claims one index, so a job runs on exactly one
    // thread. With 3 jobs, claims 0 to 2 run and a claim of 3 or more ends its worker.
    std::atomic<std::size_t> next{0};
    std::mutex failuresMutex;
    std::vector<std::string> failures;
    auto worker = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            try {
                jobs[i].run(output);
            } catch (const std::exception& e) {
                // An exception that left the thread function would end the process; caught here,
                // it lets the worker go on to the next job.
                std::lock_guard lock(failuresMutex);
                failures.push_back(fmt::format("{}: {}", jobs[i].name, e.what()));
            }
        }
    };
    // hardware_concurrency() may return 0 when the count is unknown, which still has to give one
    // worker.
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back(worker);
    for (std::thread& t : pool)
        t.join();

    // After the joins the list can be read without the mutex. A failed job returns before
    // finish(), so the previous manifests and the files they list are not cleaned up on a partial
    // run.
    if (!failures.empty()) {
        for (const std::string& f : failures)
            fmt::print(stderr, "assetgen: {}\n", f);
        return 1;
    }
    try {
        output.finish();
    } catch (const std::exception& e) {
        fmt::print(stderr, "assetgen: {}\n", e.what());
        return 1;
    }
    return 0;
}
