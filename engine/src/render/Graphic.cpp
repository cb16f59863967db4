#include "flx/render/Graphic.hpp"

#include <algorithm>
#include <atomic>

namespace flx {

namespace {
std::atomic<std::uint64_t> nextId{1};

std::size_t areaOf(int width, int height) { return std::size_t(width) * std::size_t(height); }
}  // namespace

Graphic::Graphic(std::string key, int width, int height, std::vector<std::uint32_t> pixels)
    : key_(std::move(key)), width_(width), height_(height), pixels_(allocatePixels(areaOf(width, height))),
      fromFile_(false), id_(nextId++) {
    const std::size_t area = areaOf(width, height);
    const std::size_t given = std::min(pixels.size(), area);
    std::copy_n(pixels.begin(), given, pixels_.get());
    std::fill(pixels_.get() + given, pixels_.get() + area, 0u);
}

Graphic::Graphic(std::string key, int width, int height, std::future<Pixels> decoding)
    : key_(std::move(key)), width_(width), height_(height), decoding_(std::move(decoding)), fromFile_(true),
      id_(nextId++) {}

std::span<const std::uint32_t> Graphic::pixels() const {
    if (!pixels_ && decoding_.valid()) pixels_ = decoding_.get();
    if (!pixels_) return {};
    return {pixels_.get(), areaOf(width_, height_)};
}

std::uint32_t Graphic::pixel(int px, int py) const {
    const auto all = pixels();
    if (px < 0 || py < 0 || px >= width_ || py >= height_ || all.empty()) return 0;
    return all[std::size_t(py) * std::size_t(width_) + std::size_t(px)];
}

bool Graphic::pixelsReady() const {
    return pixels_ || (decoding_.valid() && decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
}

void Graphic::releasePixels() const {
    if (!fromFile_) return;
    pixels();
    pixels_.reset();
}

}  // namespace flx
