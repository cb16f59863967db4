#pragma once

#include "flx/core/Ref.hpp"
#include "flx/display/Camera.hpp"

#include <vector>

namespace flx {

class Basic;
class Renderer;

// The camera list of the game (G::cameras). Objects without their own list draw into the
// default cameras as they are at draw time; a group with a list scopes it over its members.
class Cameras {
public:
    std::vector<Ref<Camera>> list;
    std::vector<Ref<Camera>> defaults;

    // One camera (the given one or a fresh default), which also becomes G::camera.
    Ref<Camera> reset(Ref<Camera> camera = nullptr);
    Ref<Camera> add(Ref<Camera> camera, bool defaultDrawTarget = true);
    void remove(const Ref<Camera>& camera);

    void update(double elapsed);
    void render(Renderer& renderer);

    // The cameras an object draws into now.
    const std::vector<Ref<Camera>>& targetsOf(const Basic& object) const;

    class ScopedDefaults {
    public:
        explicit ScopedDefaults(const std::vector<Ref<Camera>>& scoped);
        ~ScopedDefaults();
        ScopedDefaults(const ScopedDefaults&) = delete;
        ScopedDefaults& operator=(const ScopedDefaults&) = delete;

    private:
        const std::vector<Ref<Camera>>* saved_;
    };

private:
    const std::vector<Ref<Camera>>* scoped_ = nullptr;
};

}  // namespace flx
