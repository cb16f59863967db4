/*
 * Holds a picture's pixels, either given at once or delivered later by a future. The const methods
 * that need pixels go through pixels(), which waits for the decode and stores its result the first
 * time. That changes fields without a lock, so a graphic must not be used by two threads at once.
 */
#include "flx/render/Graphic.hpp"

#include <algorithm>
#include <atomic>

namespace flx {

namespace {
// Atomic, so graphics made on different threads still get different ids.
std::atomic<std::uint64_t> nextId{1};

std::size_t areaOf(int width, int height) { return std::size_t(width) * std::size_t(height); }
}  // namespace

Graphic::Graphic(std::string key, int width, int height, std::vector<std::uint32_t> pixels)
    : key_(std::move(key)), width_(width), height_(height), pixels_(allocatePixels(areaOf(width, height))),
      pixelSize_{width, height}, fromFile_(false), id_(nextId++) {
    const std::size_t area = areaOf(width, height);
    const std::size_t given = std::min(pixels.size(), area);
    std::copy_n(pixels.begin(), given, pixels_.get());
    // A list that is too short is filled up with transparent zeros, and one too long is cut at the
    // area.
    std::fill(pixels_.get() + given, pixels_.get() + area, 0u);
}

Graphic::Graphic(std::string key, int width, int height, std::future<PngReader::Image> decoding)
    : key_(std::move(key)), width_(width), height_(height), decoding_(std::move(decoding)), fromFile_(true),
      id_(nextId++) {}

std::span<const std::uint32_t> Graphic::pixels() const {
    if (!pixels_ && decoding_.valid()) {
        // get() leaves the future invalid, so the result is fetched only once.
        PngReader::Image image = decoding_.get();
        pixels_ = std::move(image.pixels);
        pixelSize_ = image.size;
    }
    if (!pixels_) return {};
    return {pixels_.get(), areaOf(pixelSize_.width, pixelSize_.height)};
}

PngReader::Size Graphic::pixelSize() const {
    pixels();
    return pixelSize_;
}

std::uint32_t Graphic::pixel(int px, int py) const {
    const auto all = pixels();
    if (px < 0 || py < 0 || px >= width_ || py >= height_ || all.empty()) return 0;
    const auto [across, down] = pixelSize_;
    // Positions are in the nominal size and scaled to the stored one: with a width of 100 and 50
    // columns stored, px 99 reads column 49.
    const std::size_t x = std::size_t(px) * std::size_t(across) / std::size_t(width_);
    const std::size_t y = std::size_t(py) * std::size_t(down) / std::size_t(height_);
    return all[y * std::size_t(across) + x];
}

bool Graphic::pixelsReady() const {
    return pixels_ || (decoding_.valid() && decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
}

void Graphic::releasePixels() const {
    if (!fromFile_) return;
    // Takes the decode's result first, so pixelSize stays known; from then on pixels() is empty
    // and pixel() gives 0.
    pixels();
    pixels_.reset();
}

}  // namespace flx
