#pragma once

#include "flx/render/PngReader.hpp"

#include <cstdint>
#include <functional>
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
    // Gives the pixels of an image read from a file, again whenever they are asked for.
    using Decode = std::function<PngReader::Image()>;

    // Pixels made by the program, kept for the graphic's life.
    Graphic(std::string key, int width, int height, std::vector<std::uint32_t> pixels);
    // An image read from a file whose decoding may still be running: the first read of its pixels
    // waits for it. Its pixels may be let go and are decoded again when read after that.
    // A placeholder's pixels are smaller than the size it stands in at, and drawn stretched to it.
    Graphic(std::string key, int width, int height, std::future<PngReader::Image> decoding, Decode decodeAgain);

    const std::string& key() const { return key_; }
    int width() const { return width_; }
    int height() const { return height_; }
    std::span<const std::uint32_t> pixels() const;
    // The size of pixels(): the graphic's own, but for a placeholder's.
    PngReader::Size pixelSize() const;
    // At (px, py) of the graphic's own size.
    std::uint32_t pixel(int px, int py) const;

    // Whether reading the pixels now would not wait for a decode.
    bool pixelsReady() const;
    // Frees the pixels of an image read from a file, once nothing needs them at hand (a texture
    // holds them); a graphic made by the program keeps its own.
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
    Decode decodeAgain_;
    std::uint64_t id_;
};

}  // namespace flx
