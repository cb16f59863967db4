/*
 * Keeps the cameras in render order, along with the subset that objects draw to when they name
 * none. ScopedDefaults replaces that subset for as long as it lives, which lets a container lend
 * its cameras to what it draws.
 */
#include "flx/display/Cameras.hpp"

#include "flx/core/Basic.hpp"
#include "flx/core/G.hpp"

#include <algorithm>

namespace flx {

Ref<Camera> Cameras::reset(Ref<Camera> camera) {
    if (!camera) camera = make<Camera>();
    list = {camera};
    defaults = {camera};
    G::camera = camera;
    return camera;
}

Ref<Camera> Cameras::add(Ref<Camera> camera, bool defaultDrawTarget) {
    if (!camera || std::find(list.begin(), list.end(), camera) != list.end()) return camera;
    list.push_back(camera);
    if (defaultDrawTarget) defaults.push_back(camera);
    return camera;
}

void Cameras::remove(const Ref<Camera>& camera) {
    std::erase(list, camera);
    std::erase(defaults, camera);
    // The main camera must not point at a removed one, so the first remaining camera takes over,
    // or null.
    if (G::camera == camera) G::camera = list.empty() ? nullptr : list.front();
}

void Cameras::update(double elapsed) {
    // A completion callback may reset the list: walk a copy.
    auto walk = list;
    for (auto& camera : walk) camera->update(elapsed);
}

void Cameras::render(Renderer& renderer) {
    for (auto& camera : list) {
        if (camera->visible) camera->render(renderer);
    }
}

const std::vector<Ref<Camera>>& Cameras::targetsOf(const Basic& object) const {
    // An object's own cameras come first, then the innermost scope's, then the defaults.
    if (!object.cameras.empty()) return object.cameras;
    return scoped_ ? *scoped_ : defaults;
}

Cameras::ScopedDefaults::ScopedDefaults(const std::vector<Ref<Camera>>& scoped)
    : saved_(G::cameras.scoped_) {
    // Only the address is kept, so the vector must outlive the scope. An empty one leaves the
    // outer scope in force.
    if (!scoped.empty()) G::cameras.scoped_ = &scoped;
}

Cameras::ScopedDefaults::~ScopedDefaults() { G::cameras.scoped_ = saved_; }

}  // namespace flx
