#pragma once

#include <functional>
#include <string>
#include <vector>

namespace assetgen {

class Output;

// One unit of generation work. Jobs run on worker threads in any order, so a job must only
// write files of its own and must not depend on another job's output.
struct Job {
    std::string name;
    std::function<void(Output&)> run;
};

class Registry {
public:
    static Registry& instance();

    void add(std::string name, std::function<void(Output&)> run);
    // Every registered job, ordered by name so that runs do not depend on static-init order.
    std::vector<Job> jobs() const;

private:
    std::vector<Job> jobs_;
};

// Registers a job from a file of its own: `const Registration stage{"stage", &drawStage};`
struct Registration {
    Registration(std::string name, std::function<void(Output&)> run);
};

} // namespace assetgen
