#pragma once

#include "flx/render/PngReader.hpp"

#include <cstdint>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace flx {

// Decoded pixels of one image (0xAARRGGBB, straight alpha), shared by every sprite showing it.
// Renderers make their textures from it on first use.
class Graphic {
public:
    // Pixels made by the program, kept for the graphic's life.
    Graphic(std::string key, int width, int height, std::vector<std::uint32_t> pixels);
    // An image read from a file whose decoding may still be running: the first read of its pixels
    // waits for it. Once a texture holds them they may be let go, for good. A placeholder's pixels
    // are smaller than the size it stands in at, and drawn stretched to it.
    Graphic(std::string key, int width, int height, std::future<PngReader::Image> decoding);

    const std::string& key() const { return key_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Empty once let go.
    std::span<const std::uint32_t> pixels() const;
    // The size of pixels(): the graphic's own, but for a placeholder's.
    PngReader::Size pixelSize() const;
    // At (px, py) of the graphic's own size; 0 outside the image, or once its pixels were let go.
    std::uint32_t pixel(int px, int py) const;

    // Whether reading the pixels now would not wait for a decode.
    bool pixelsReady() const;
    // Frees the pixels of an image read from a file, once a texture holds them; a graphic made by
    // the program keeps its own.
    void releasePixels() const;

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
    mutable Pixels pixels_;
    mutable PngReader::Size pixelSize_;
    mutable std::future<PngReader::Image> decoding_;
    bool fromFile_;
    std::uint64_t id_;
};

}  // namespace flx
