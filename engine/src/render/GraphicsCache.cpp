#include "flx/render/GraphicsCache.hpp"

#include "flx/assets/Assets.hpp"

#include "flx/platform/Trace.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace flx {

namespace {

std::unordered_map<std::string, Ref<Graphic>>& entries() {
    static std::unordered_map<std::string, Ref<Graphic>> map;
    return map;
}

Ref<Graphic> placeholderFor(const std::string& path) {
    constexpr int size = GraphicsCache::PLACEHOLDER_SIZE;
    std::vector<std::uint32_t> pixels(size * size);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            bool magenta = ((px / 8) + (py / 8)) % 2 == 0;
            pixels[py * size + px] = magenta ? Color::MAGENTA : Color::BLACK;
        }
    }
    auto graphic = make<Graphic>(path, size, size, std::move(pixels));
    graphic->placeholder = true;
    return graphic;
}

Ref<Graphic> decode(const std::string& id) {
    auto file = Assets::filePath(id);
    if (!file) return placeholderFor(id);
    const std::string& path = *file;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        FLX_TRACE("could not load image {}: {}", path, IMG_GetError());
        return placeholderFor(path);
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) {
        FLX_TRACE("could not convert image {}: {}", path, SDL_GetError());
        return placeholderFor(path);
    }
    std::vector<std::uint32_t> pixels(std::size_t(argb->w) * std::size_t(argb->h));
    SDL_LockSurface(argb);
    for (int row = 0; row < argb->h; ++row) {
        std::memcpy(&pixels[std::size_t(row) * argb->w], static_cast<const char*>(argb->pixels) + row * argb->pitch,
                    std::size_t(argb->w) * 4);
    }
    SDL_UnlockSurface(argb);
    auto graphic = make<Graphic>(path, argb->w, argb->h, std::move(pixels));
    SDL_FreeSurface(argb);
    return graphic;
}

}  // namespace

Ref<Graphic> GraphicsCache::get(const std::string& path) {
    auto& map = entries();
    if (auto it = map.find(path); it != map.end()) return it->second;
    auto graphic = decode(path);
    map[path] = graphic;
    return graphic;
}

Ref<Graphic> GraphicsCache::solid(int width, int height, Color color) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    std::string key = fmt::format("solid:{}x{}:{:08X}", width, height, color.argb);
    auto& map = entries();
    if (auto it = map.find(key); it != map.end()) return it->second;
    auto graphic = make<Graphic>(key, width, height, std::vector<std::uint32_t>(std::size_t(width) * height, color.argb));
    map[key] = graphic;
    return graphic;
}

Ref<Graphic> GraphicsCache::put(const std::string& key, int width, int height, std::vector<std::uint32_t> pixels) {
    auto graphic = make<Graphic>(key, std::max(width, 0), std::max(height, 0), std::move(pixels));
    entries()[key] = graphic;
    return graphic;
}

bool GraphicsCache::has(const std::string& key) { return entries().contains(key); }

void GraphicsCache::clearUnused() {
    std::erase_if(entries(), [](const auto& entry) { return !entry.second->persist; });
}

void GraphicsCache::clear() { entries().clear(); }

}  // namespace flx
