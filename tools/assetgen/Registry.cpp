/*
 * Collects jobs in one process-wide list as Registration objects are constructed, and hands them
 * out as a copy sorted by name. The list has no lock, so registration must be over before threads
 * share it.
 */
#include "Registry.hpp"

#include <algorithm>
#include <stdexcept>

namespace assetgen {

Registry& Registry::instance() {
    // Built on the first call, so a static Registration in another file can use it whatever the
    // initialisation order.
    static Registry registry;
    return registry;
}

void Registry::add(std::string name, std::function<void(Output&)> run) {
    // Unique names also leave the sort in jobs() without ties.
    for (const Job& job : jobs_)
        if (job.name == name)
            throw std::logic_error("job registered twice: " + name);
    jobs_.push_back({std::move(name), std::move(run)});
}

std::vector<Job> Registry::jobs() const {
    std::vector<Job> sorted = jobs_;
    std::sort(sorted.begin(), sorted.end(), [](const Job& a, const Job& b) { return a.name < b.name; });
    return sorted;
}

Registration::Registration(std::string name, std::function<void(Output&)> run) {
    Registry::instance().add(std::move(name), std::move(run));
}

} // namespace assetgen
