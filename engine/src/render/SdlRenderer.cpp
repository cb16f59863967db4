#include "flx/render/SdlRenderer.hpp"

#include "flx/platform/Trace.hpp"
#include "flx/platform/Window.hpp"
#include "flx/render/GraphicsCache.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace flx {

namespace {

void destroy(const auto& textures) {
    for (SDL_Texture* texture : {textures.nearest, textures.linear, textures.ahead}) {
        if (texture) SDL_DestroyTexture(texture);
    }
}

SDL_Color toSdl(Color color) {
    return SDL_Color{Uint8(color.red()), Uint8(color.green()), Uint8(color.blue()), Uint8(color.alpha())};
}

}  // namespace

SdlRenderer::SdlRenderer(Window& window) {
    renderer_ = SDL_CreateRenderer(window.sdl(), -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window.sdl(), -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) throw std::runtime_error(std::string("Could not create the renderer: ") + SDL_GetError());
    present_ = true;
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, bool present)
    : renderer_(renderer), surface_(surface), present_(present) {}

std::unique_ptr<SdlRenderer> SdlRenderer::offscreen(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) throw std::runtime_error(std::string("Could not create the frame surface: ") + SDL_GetError());
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        SDL_FreeSurface(surface);
        throw std::runtime_error(std::string("Could not create the software renderer: ") + SDL_GetError());
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, surface, false));
}

SdlRenderer::~SdlRenderer() {
    for (auto& [id, entry] : textures_) destroy(entry);
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SdlRenderer::beginFrame(int gameWidth, int gameHeight) {
    if (present_ && (gameWidth != logicalWidth_ || gameHeight != logicalHeight_)) {
        // SDL keeps the letterbox (and the mouse mapping) right through later resizes.
        SDL_RenderSetLogicalSize(renderer_, gameWidth, gameHeight);
    }
    logicalWidth_ = gameWidth;
    logicalHeight_ = gameHeight;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::setClip(const Rect& clip) {
    SDL_Rect rect{int(std::floor(clip.x)), int(std::floor(clip.y)), int(std::ceil(clip.width)),
                  int(std::ceil(clip.height))};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlRenderer::fill(const Rect& area, Color color) {
    if (color.alpha() == 0) return;
    // Blending an opaque colour gives the colour itself, and the software renderer's plain fill
    // is ten times faster than its blended one.
    SDL_SetRenderDrawBlendMode(renderer_, color.alpha() == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, Uint8(color.red()), Uint8(color.green()), Uint8(color.blue()),
                           Uint8(color.alpha()));
    SDL_FRect rect{float(area.x), float(area.y), float(area.width), float(area.height)};
    SDL_RenderFillRectF(renderer_, &rect);
}

// Consecutive quads of one texture go out in one call.
void SdlRenderer::drawQuads(const std::vector<Quad>& quads) {
    SDL_Texture* current = nullptr;
    for (const Quad& quad : quads) {
        SDL_Texture* texture = quad.graphic ? textureFor(quad.graphic, quad.smooth) : nullptr;
        if (quad.graphic && !texture) continue;
        if (texture != current && !vertices_.empty()) flush(current);
        current = texture;
        int base = int(vertices_.size());
        SDL_Color color = toSdl(quad.color);
        for (const Vertex& corner : quad.corners) {
            vertices_.push_back(SDL_Vertex{SDL_FPoint{corner.x, corner.y}, color, SDL_FPoint{corner.u, corner.v}});
        }
        // SDL's software renderer turns a quad split along 0-2 into a blit, which cannot show a
        // frame stored turned; split along 1-3 such a quad takes the triangle path.
        static constexpr int alongMain[6] = {0, 1, 2, 0, 2, 3};
        static constexpr int alongOther[6] = {0, 1, 3, 1, 2, 3};
        bool turned = quad.corners[0].u != quad.corners[3].u;
        for (int index : turned ? alongOther : alongMain) indices_.push_back(base + index);
    }
    if (!vertices_.empty()) flush(current);
}

void SdlRenderer::flush(SDL_Texture* texture) {
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), int(vertices_.size()), indices_.data(),
                       int(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

void SdlRenderer::beginWindowSpace() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (!present_) return;
    // Logical size 0 maps one to one onto the window until the next frame sets it again.
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    SDL_RenderSetScale(renderer_, 1, 1);
    SDL_RenderSetViewport(renderer_, nullptr);
    windowSpace_ = true;
}

void SdlRenderer::windowSize(int& width, int& height) const {
    if (surface_) {
        width = surface_->w;
        height = surface_->h;
    } else {
        SDL_GetRendererOutputSize(renderer_, &width, &height);
    }
}

void SdlRenderer::endFrame() {
    if (windowSpace_) {
        // Back before the events of the next frame, which SDL maps through the logical size.
        SDL_RenderSetLogicalSize(renderer_, logicalWidth_, logicalHeight_);
        windowSpace_ = false;
    }
    if (present_) SDL_RenderPresent(renderer_);
    std::erase_if(textures_, [](auto& entry) {
        if (!entry.second.graphic.expired()) return false;
        destroy(entry.second);
        return true;
    });
    makeTexturesAhead();
}

// A few milliseconds a frame go to the textures of images decoded since, so that entering a
// screen does not make them all in its first frame.
void SdlRenderer::makeTexturesAhead() {
    for (auto& graphic : GraphicsCache::takeNew()) ahead_.push_back(std::move(graphic));
    constexpr auto BUDGET = std::chrono::milliseconds(4);
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t waiting = ahead_.size(); waiting > 0 && std::chrono::steady_clock::now() - start < BUDGET;
         --waiting) {
        Ref<const Graphic> graphic = ahead_.front().lock();
        ahead_.pop_front();
        if (!graphic || textures_.contains(graphic->id())) continue;
        if (!graphic->pixelsReady()) {
            ahead_.push_back(graphic);
            continue;
        }
        Textures& entry = textures_[graphic->id()];
        entry.graphic = graphic;
        entry.ahead = makeTexture(*graphic);
    }
}

SDL_Texture* SdlRenderer::textureFor(const Ref<const Graphic>& graphic, bool smooth) {
    Textures& entry = textures_[graphic->id()];
    SDL_Texture*& slot = smooth ? entry.linear : entry.nearest;
    if (slot) return slot;
    entry.graphic = graphic;
    slot = entry.ahead ? std::exchange(entry.ahead, nullptr) : makeTexture(*graphic);
    if (slot) SDL_SetTextureScaleMode(slot, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return slot;
}

SDL_Texture* SdlRenderer::makeTexture(const Graphic& graphic) {
    if (graphic.width() <= 0 || graphic.height() <= 0) return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             graphic.width(), graphic.height());
    if (!texture) {
        FLX_TRACE("could not make a texture of {}: {}", graphic.key(), SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, graphic.pixels().data(), graphic.width() * 4);
    // The texture holds the image now; a file's pixels can be read again should anything ask.
    graphic.releasePixels();
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

std::vector<std::uint32_t> SdlRenderer::pixels(int* width, int* height) const {
    int w = 0, h = 0;
    if (surface_) {
        w = surface_->w;
        h = surface_->h;
    } else {
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    }
    std::vector<std::uint32_t> out(std::size_t(w) * std::size_t(h));
    if (surface_) {
        SDL_LockSurface(surface_);
        for (int row = 0; row < h; ++row) {
            std::memcpy(&out[std::size_t(row) * w], static_cast<const char*>(surface_->pixels) + row * surface_->pitch,
                        std::size_t(w) * 4);
        }
        SDL_UnlockSurface(surface_);
    } else {
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), w * 4);
    }
    if (width) *width = w;
    if (height) *height = h;
    return out;
}

bool SdlRenderer::savePng(const std::string& path) const {
    int w = 0, h = 0;
    auto data = pixels(&w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormatFrom(data.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    bool ok = shot && IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) FLX_TRACE("could not write {}: {}", path, SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace flx
