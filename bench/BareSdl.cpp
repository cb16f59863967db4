/*
 * Draws a recorded frame's quads straight through SDL and times it. A first pass fills the texture
 * cache; the timed pass then gathers vertices and indices in shared buffers and submits them
 * whenever the texture changes and once more at the end. The buffers are empty again after each
 * frame but keep their capacity.
 */
#include "BareSdl.hpp"

#include <SDL.h>

#include <chrono>

BareSdl::BareSdl(SDL_Renderer* renderer) : sdl_(renderer) {}

BareSdl::~BareSdl() {
    for (auto& [key, texture] : textures_) {
        // Entries stay null for images that got no texture.
        if (texture) SDL_DestroyTexture(texture);
    }
}

double BareSdl::drawUs(const std::vector<flx::Quad>& quads) {
    // Creates missing textures before the clock starts, so uploads stay out of the measured time.
    for (const flx::Quad& quad : quads) {
        if (quad.graphic) textureFor(quad);
    }
    static constexpr int alongMain[6] = {0, 1, 2, 0, 2, 3};
    static constexpr int alongOther[6] = {0, 1, 3, 1, 2, 3};
    const auto start = std::chrono::steady_clock::now();
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
    SDL_Texture* current = nullptr;
    for (const flx::Quad& quad : quads) {
        SDL_Texture* texture = quad.graphic ? textureFor(quad) : nullptr;
        // The game draws nothing of an image it could not make a texture of.
        if (quad.graphic && !texture) continue;
        // Must run before current changes, since the buffered quads belong to the old texture.
        if (texture != current) flush(current);
        current = texture;
        // Indices count from the run's first vertex: a third quad has base 8 and, unturned, gives
        // 8, 9, 10, 8, 10, 11.
        const int base = int(vertices_.size());
        const SDL_Color color{Uint8(quad.color.red()), Uint8(quad.color.green()), Uint8(quad.color.blue()),
                              Uint8(quad.color.alpha())};
        for (const flx::Vertex& corner : quad.corners) {
            vertices_.push_back(SDL_Vertex{{corner.x, corner.y}, color, {corner.u, corner.v}});
        }
        // Corners 0 and 3 differ in u when the image lies turned; the split then follows diagonal
        // 1-3 instead of 0-2.
        const bool turned = quad.corners[0].u != quad.corners[3].u;
        for (int index : turned ? alongOther : alongMain) indices_.push_back(base + index);
    }
    flush(current);
    // SDL may queue draws, so this makes it execute them before the clock is read.
    SDL_RenderFlush(sdl_);
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

void BareSdl::flush(SDL_Texture* texture) {
    if (vertices_.empty()) return;
    SDL_RenderGeometry(sdl_, texture, vertices_.data(), int(vertices_.size()), indices_.data(), int(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

SDL_Texture* BareSdl::textureFor(const flx::Quad& quad) {
    // The null placed first also remembers a failure, so it is not retried every frame.
    auto [entry, made] = textures_.try_emplace({quad.graphic.get(), quad.smooth}, nullptr);
    SDL_Texture*& texture = entry->second;
    if (!made) return texture;
    const flx::Graphic& image = *quad.graphic;
    if (image.width() <= 0 || image.height() <= 0) return nullptr;
    texture = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width(),
                                image.height());
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, image.pixels().data(), image.width() * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, quad.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return texture;
}
