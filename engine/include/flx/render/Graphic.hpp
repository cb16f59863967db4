#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace flx {

// Decoded pixels of one image (0xAARRGGBB, straight alpha), shared by every sprite showing it.
// Renderers make their textures from it on first use.
class Graphic {
public:
    Graphic(std::string key, int width, int height, std::vector<std::uint32_t> pixels);

    const std::string& key() const { return key_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }
    std::uint32_t pixel(int px, int py) const;

    // Unique for the run, unlike the address: renderers key their textures by it.
    std::uint64_t id() const { return id_; }

    // Kept by GraphicsCache::clearUnused at state switches.
    bool persist = false;
    // The stand-in for an image that could not be read.
    bool placeholder = false;

private:
    std::string key_;
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
    std::uint64_t id_;
};

}  // namespace flx
