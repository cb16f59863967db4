#include "LoadingState.hpp"

#include "Paths.hpp"
#include "PlayState.hpp"

#include "flx/assets/Assets.hpp"
#include "flx/core/G.hpp"
#include "flx/core/TransitionableState.hpp"
#include "flx/platform/Trace.hpp"
#include "flx/render/GraphicsCache.hpp"

#include <numeric>
#include <stdexcept>

LoadingState::LoadingState(flx::Ref<flx::State> target, bool stopMusic)
    : target(std::move(target)), stopMusic(stopMusic) {}

void LoadingState::loadAndSwitchState(flx::Ref<flx::State> target, bool stopMusic) {
    flx::G::switchState(getNextState(std::move(target), stopMusic));
}

flx::Ref<flx::State> LoadingState::getNextState(flx::Ref<flx::State> target, bool stopMusic) {
    // There is no week7 library; week 0 names none, so lookups fall through to "shared".
    int week = PlayState::storyWeek;
    Paths::setCurrentLevel(week == 7 ? "week6" : "week" + std::to_string(week));
    if (stopMusic && flx::G::sound->music) flx::G::sound->music->stop();
    // The song's pictures decode on the engine's threads while the menu fades out; the screen
    // finds them in the cache. A switch without the fade (song to song in a week) gains nothing
    // by it, and would hold both stages at once: the switch lets the old one go first.
    if (PlayState::SONG && std::dynamic_pointer_cast<PlayState>(target) &&
        !flx::TransitionableState::skipNextTransOut) {
        for (const std::string& image : PlayState::stageImages()) flx::GraphicsCache::get(image);
    }
    return target;
}

std::string LoadingState::getSongPath() {
    if (!PlayState::SONG) throw std::logic_error("The loading screen has no chart to load");
    return Paths::inst(PlayState::SONG->song());
}

std::string LoadingState::getVocalPath() {
    if (!PlayState::SONG) throw std::logic_error("The loading screen has no chart to load");
    return Paths::voices(PlayState::SONG->song());
}

flx::Ref<flx::AssetLibrary> LoadingState::initSongsManifest() {
    const std::string id = "songs";
    if (auto library = flx::Assets::getLibrary(id)) return library;
    if (!flx::Assets::libraryPath(id)) throw std::runtime_error("There is no asset library with an ID of \"" + id + "\"");
    if (!flx::Assets::loadLibrary(id)) throw std::runtime_error("Cannot parse asset manifest for library \"" + id + "\"");
    return flx::Assets::getLibrary(id);
}

void LoadingState::create() {
    logo = flx::make<flx::Sprite>(-150, -100);
    logo->setFrames(Paths::getSparrowAtlas("logoBumpin"));
    logo->antialiasing = true;
    logo->animation.addByPrefix("bump", "logo bumpin", 24);
    logo->animation.play("bump");
    logo->updateHitbox();

    gfDance = flx::make<flx::Sprite>(flx::G::width * 0.4, flx::G::height * 0.07);
    gfDance->setFrames(Paths::getSparrowAtlas("gfDanceTitle"));
    std::vector<int> left(16);
    std::iota(left.begin() + 1, left.end(), 0);
    left[0] = 30;
    std::vector<int> right(15);
    std::iota(right.begin(), right.end(), 15);
    gfDance->animation.addByIndices("danceLeft", "gfDance", left, "", 24, false);
    gfDance->animation.addByIndices("danceRight", "gfDance", right, "", 24, false);
    gfDance->antialiasing = true;
    add(gfDance);
    add(logo);

    try {
        initSongsManifest();
    } catch (const std::exception& error) {
        // Nothing else completes the wait: the screen stays up.
        FLX_TRACE("{}", error.what());
        return;
    }
    callbacks = flx::make<MultiCallback>([this] { onLoad(); });
    auto introComplete = callbacks->add("introComplete");
    checkLoadSong(getSongPath());
    if (PlayState::SONG->needsVoices()) checkLoadSong(getVocalPath());
    checkLibrary("shared");
    int week = PlayState::storyWeek;
    checkLibrary(week < 1 ? "tutorial" : week == 7 ? "week6" : "week" + std::to_string(week));

    flx::G::camera->fade(flx::G::camera->bgColor, 0.5, true);
    flx::G::timers.start(0.5 + MIN_TIME, [introComplete](flx::Timer&) { introComplete(); });
}

// The engine loads at once, so each load reports done as soon as it is asked for.
void LoadingState::checkLoadSong(const std::string& path) {
    auto loaded = callbacks->add("song:" + path);
    flx::G::sound->mixer()->decoder().load(path);
    loaded();
}

void LoadingState::checkLibrary(const std::string& library) {
    FLX_TRACE("{}", flx::Assets::hasLibrary(library) ? "true" : "false");
    if (flx::Assets::getLibrary(library)) return;
    if (!flx::Assets::libraryPath(library)) throw std::runtime_error("Missing library: " + library);
    auto loaded = callbacks->add("library:" + library);
    flx::Assets::loadLibrary(library);
    loaded();
}

void LoadingState::onLoad() {
    if (stopMusic && flx::G::sound->music) flx::G::sound->music->stop();
    flx::G::switchState(target);
}

void LoadingState::beatHit() {
    MusicBeatState::beatHit();
    logo->animation.play("bump");
    danceLeft = !danceLeft;
    gfDance->animation.play(danceLeft ? "danceRight" : "danceLeft");
}

void LoadingState::destroy() {
    MusicBeatState::destroy();
    callbacks = nullptr;
}
