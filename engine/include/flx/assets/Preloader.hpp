#pragma once

#include <functional>
#include <string>
#include <vector>

namespace flx {

// Loads the start-up libraries one per update, so that a progress screen can show between them.
class Preloader {
public:
    explicit Preloader(std::vector<std::string> libraryNames);

    // Called after each library with (loaded, total), and once when all are loaded.
    std::function<void(int loaded, int total)> onProgress;
    std::function<void()> onComplete;

    // Loads the next library; true once every library is loaded.
    bool update();
    void loadAll();

    int loaded() const { return loaded_; }
    int total() const { return static_cast<int>(names_.size()); }
    bool complete() const { return completed_; }

private:
    std::vector<std::string> names_;
    int loaded_ = 0;
    bool completed_ = false;
};

}  // namespace flx
