#pragma once

#include "flx/render/Pixels.hpp"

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
    using Decode = std::function<Pixels()>;

    // Pixels made by the program, kept for the graphic's life.
    Graphic(std::string key, int width, int height, std::vector<std::uint32_t> pixels);
    // An image read from a file whose decoding may still be running: the first read of its pixels
    // waits for it. Its pixels may be let go and are decoded again when read after that.
    Graphic(std::string key, int width, int height, std::future<Pixels> decoding, Decode decodeAgain);

    const std::string& key() const { return key_; }
    int width() const { return width_; }
    int height() const { return height_; }
    std::span<const std::uint32_t> pixels() const;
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
    mutable std::future<Pixels> decoding_;
    Decode decodeAgain_;
    std::uint64_t id_;
};

}  // namespace flx
