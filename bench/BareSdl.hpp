#pragma once

#include "flx/render/Quad.hpp"

#include <map>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

// The floor a renderer is measured against: the quads of a frame drawn unclipped by bare
// SDL_RenderGeometry calls, one call for each run of quads on one texture, split into triangles
// as the game splits them. Its textures are made once, for every frame it draws. A smooth quad
// is drawn filtered, as the game draws it: SDL's software renderer takes nearly twice as long
// over a filtered quad as over a nearest one, and that is rasterisation, not the engine's cost.
class BareSdl {
public:
    explicit BareSdl(SDL_Renderer* renderer);
    ~BareSdl();
    BareSdl(const BareSdl&) = delete;
    BareSdl& operator=(const BareSdl&) = delete;

    // Clears and draws the frame; returns the microseconds it took.
    double drawUs(const std::vector<flx::Quad>& quads);

private:
    void flush(SDL_Texture* texture);
    SDL_Texture* textureFor(const flx::Quad& quad);

    SDL_Renderer* sdl_;
    std::map<std::pair<const flx::Graphic*, bool>, SDL_Texture*> textures_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};
