#pragma once

#include "Main.hpp"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The application's entry: metadata and window attributes, the asset registry, the window, the
// preloader with its progress screen, then the root object and the frame loop.
class Launcher {
public:
    // The application's metadata, in the order it is set.
    static const std::vector<std::pair<std::string, std::string>>& metadata();
    static const std::string& meta(const std::string& key);

    // The window attributes with their "context" record. A config field named like a window
    // attribute overwrites it, else one named like a context attribute overwrites that; the
    // others are ignored.
    static nlohmann::ordered_json windowAttributes(const nlohmann::json* config);

    static int main();
    // Runs the application to its end; the result is the process exit code.
    static int create(const nlohmann::json* config);

    // Loads every library the registry left to the preloader, one at a time, reporting
    // (loaded, total) after each.
    static void preload(const std::function<void(int loaded, int total)>& onProgress = {});
    // After the preloader: the root object on a stage of that size, with its game created.
    static std::unique_ptr<Main> start(int stageWidth, int stageHeight, Main::GameFactory makeGame = {});
    // The end of a run: presence stopped, the root object with its game gone, every save slot
    // flushed.
    static void stop(std::unique_ptr<Main> root);
};
