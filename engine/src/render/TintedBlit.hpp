#pragma once

#include <SDL.h>

#include <cstdint>

namespace flx {

// Rows of 0xAARRGGBB pixels, `pitch` pixels apart.
struct PixelRows {
    std::uint32_t* pixels;
    int pitch;
};

// Draws texels `from` of `source` over pixels `to` of `target`, nearest texel for each pixel,
// tinted by `tint` and blended over what is there, inside `clip` only: the very pixels SDL's
// software blitter gives.
void blitTinted(PixelRows source, const SDL_Rect& from, PixelRows target, const SDL_Rect& to, const SDL_Rect& clip,
                SDL_Color tint);

}  // namespace flx
