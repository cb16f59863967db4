/*
 * Loads at most one library per update, so a caller can draw progress between steps. Failed loads
 * count as progress too, and onComplete runs once, even for an empty list.
 */
#include "flx/assets/Preloader.hpp"

#include "flx/assets/Assets.hpp"

namespace flx {

Preloader::Preloader(std::vector<std::string> libraryNames) : names_(std::move(libraryNames)) {}

bool Preloader::update() {
    if (completed_) return true;
    if (loaded_ < total()) {
        Assets::loadLibrary(names_[static_cast<std::size_t>(loaded_)]);
        ++loaded_;
        if (onProgress) onProgress(loaded_, total());
    }
    if (loaded_ < total()) return false;
    completed_ = true;
    if (onComplete) onComplete();
    return true;
}

void Preloader::loadAll() {
    while (!update()) {
    }
}

}  // namespace flx
