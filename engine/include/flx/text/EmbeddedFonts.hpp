#pragma once

#include <cstddef>
#include <span>

namespace flx {

// A font file compiled into the program, under its path in the build ("assets/fonts/vcr.ttf").
struct EmbeddedFont {
    const char* path;
    const char* data;
    std::size_t size;
};

// Every font file the generator wrote, compiled in by the build.
std::span<const EmbeddedFont> embeddedFonts();

}  // namespace flx
