/*
 * Carries the application from its config to its exit code. create registers the assets, opens the
 * window and loads the libraries while it polls events; then start builds the root object, the
 * game loop runs on it, and stop takes it over to destroy it. The window and the renderer are
 * locals of create, so they outlive the game that draws with them.
 */
#include "Launcher.hpp"

#include "Discord.hpp"

#include "ManifestResources.hpp"

#include "flx/assets/Preloader.hpp"
#include "flx/core/G.hpp"
#include "flx/platform/EventPump.hpp"
#include "flx/platform/Trace.hpp"
#include "flx/platform/Window.hpp"
#include "flx/render/SdlRenderer.hpp"
#include "flx/save/Save.hpp"
#include "flx/util/Haxe.hpp"

#include <stdexcept>

namespace {

// A config can hold a value of any JSON type here. Null, text and the like give the fallback, and
// the conversion saturates, so a huge number ends at the limit of int instead of overflowing.
int numberOr(const nlohmann::ordered_json& value, int fallback) {
    return value.is_number() ? flx::Haxe::saturate(value.get<double>()) : fallback;
}

// Our own loading screen: a bar that fills as the libraries load.
void drawProgress(flx::Renderer& renderer, int loaded, int total) {
    constexpr int width = 1280;
    constexpr int height = 720;
    const flx::Rect bar{width * 0.2, height * 0.5 - 8, width * 0.6, 16};
    renderer.beginFrame(width, height);
    renderer.fill(bar, 0xFF333333);
    // The bar is 768 px wide, so 2 of 4 libraries fill 384 px. With no libraries total is 0, and
    // the divisor of 1 avoids a division by zero.
    renderer.fill({bar.x, bar.y, bar.width * loaded / (total > 0 ? total : 1), bar.height}, flx::Color::WHITE);
    renderer.endFrame();
}

}  // namespace

const std::vector<std::pair<std::string, std::string>>& Launcher::metadata() {
    static const std::vector<std::pair<std::string, std::string>> fields = {
        {"build", "3"},
        {"company", "marlowick"},
        {"file", "Morv Mod"},
        {"name", "Zintra Morv Mod"},
        {"packageName", "com.marlowick.zintra"},
        {"version", "0.2.7.1"},
    };
    return fields;
}

// The reference points into the static table and stays valid for the whole run. An unknown key
// throws, so callers must name one from the table.
const std::string& Launcher::meta(const std::string& key) {
    for (const auto& [name, value] : metadata()) {
        if (name == key) return value;
    }
    throw std::out_of_range("No application metadata \"" + key + "\"");
}

nlohmann::ordered_json Launcher::windowAttributes(const nlohmann::json* config) {
    nlohmann::ordered_json context = {
        {"antialiasing", 0}, {"background", 0}, {"colorDepth", 32}, {"depth", true},
        {"hardware", true},  {"stencil", true}, {"type", nullptr},  {"vsync", false},
    };
    nlohmann::ordered_json attributes = {
        {"allowHighDPI", false}, {"alwaysOnTop", false},
        {"borderless", false},   {"element", nullptr},
        {"frameRate", nullptr},  {"fullscreen", false},
        {"height", 720},         {"hidden", false},
        {"maximized", false},    {"minimized", false},
        {"parameters", nlohmann::ordered_json::object()},
        {"resizable", true},     {"title", "Zintra Morv Mod"},
        {"width", 1280},         {"x", nullptr},
        {"y", nullptr},          {"context", context},
    };
    // A null config, as main passes, or one that is not an object leaves the defaults unchanged.
    if (config && config->is_object()) {
        for (const auto& [key, value] : config->items()) {
            // The window attributes are tried first: "width" lands there, while "vsync" is found
            // only in the context record. "context" is itself a window attribute, so a field of
            // that name replaces the whole record.
            if (attributes.contains(key)) {
                attributes[key] = value;
            } else if (attributes["context"].contains(key)) {
                attributes["context"][key] = value;
            }
        }
    }
    return attributes;
}

int Launcher::main() { return create(nullptr); }

int Launcher::create(const nlohmann::json* config) {
    ManifestResources::init(config);
    nlohmann::ordered_json attributes = windowAttributes(config);
    // This reference survives the lookups below because they name keys that already exist; adding
    // a key to an ordered_json object can move its elements.
    const nlohmann::ordered_json& title = attributes["title"];
    flx::Window window(title.is_string() ? title.get<std::string>() : meta("name"), numberOr(attributes["width"], 1280),
                       numberOr(attributes["height"], 720));
    if (attributes["fullscreen"].is_boolean() && attributes["fullscreen"].get<bool>()) window.setFullscreen(true);
    flx::SdlRenderer renderer(window);

    bool quit = false;
    flx::EventPump events;
    events.onQuit = [&quit] { quit = true; };
    drawProgress(renderer, 0, int(ManifestResources::preloadLibraryNames.size()));
    preload([&](int loaded, int total) {
        events.poll();
        drawProgress(renderer, loaded, total);
    });
    // Closing the window during the preload only sets the flag, so the remaining libraries still
    // load first. No root object exists yet, so there is nothing to pass to stop.
    if (quit) return 0;

    std::unique_ptr<Main> root = start(window.width(), window.height());
    root->game->run(window, renderer);
    stop(std::move(root));
    return 0;
}

void Launcher::preload(const std::function<void(int loaded, int total)>& onProgress) {
    flx::Preloader preloader(ManifestResources::preloadLibraryNames);
    preloader.onProgress = onProgress;
    preloader.loadAll();
    // The total also counts the libraries in preloadLibraries, which did not go through this
    // preloader.
    FLX_TRACE("{} asset libraries loaded", preloader.total() + int(ManifestResources::preloadLibraries.size()));
}

std::unique_ptr<Main> Launcher::start(int stageWidth, int stageHeight, Main::GameFactory makeGame) {
    // The sound tray restores the volume and mute from the engine's own slot when the game is
    // made, before the title screen binds the game's slot.
    flx::G::save.bindEngineSlot(meta("company"));
    auto root = std::make_unique<Main>(stageWidth, stageHeight, std::move(makeGame));
    root->setupGame();
    return root;
}

void Launcher::stop(std::unique_ptr<Main> root) {
    DiscordClient::shutdown();
    // The game is destroyed before the flush, so whatever it puts into a save slot on its way out
    // is still written.
    root.reset();
    flx::Save::flushAll();
}
