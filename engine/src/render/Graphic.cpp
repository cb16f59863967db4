#include "flx/render/Graphic.hpp"

#include <atomic>

namespace flx {

namespace {
std::atomic<std::uint64_t> nextId{1};
}

Graphic::Graphic(std::string key, int width, int height, std::vector<std::uint32_t> pixels)
    : key_(std::move(key)), width_(width), height_(height), pixels_(std::move(pixels)), id_(nextId++) {
    pixels_.resize(std::size_t(width_) * std::size_t(height_));
}

std::uint32_t Graphic::pixel(int px, int py) const {
    if (px < 0 || py < 0 || px >= width_ || py >= height_) return 0;
    return pixels_[std::size_t(py) * std::size_t(width_) + std::size_t(px)];
}

}  // namespace flx
