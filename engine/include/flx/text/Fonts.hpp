#pragma once

#include "flx/core/Ref.hpp"

#include <cstddef>
#include <string>

namespace flx {

// One registered font: a family name over a font file compiled into the program.
struct FontFace {
    std::string family;
    std::string path;
    const char* data = nullptr;
    std::size_t size = 0;
};

// The fonts by family name. The engine's default family is always there; the game registers the
// others at start with the path of their file ("assets/fonts/vcr.ttf"), whose bytes come from
// the fonts compiled in, so no font file is read at run time.
class Fonts {
public:
    static constexpr const char* DEFAULT_FAMILY = "Nokia Cellphone FC Small";
    static constexpr const char* DEFAULT_PATH = "assets/fonts/default.ttf";

    // False, with a trace line, when no font of that path is compiled in.
    static bool registerFont(const std::string& family, const std::string& path);

    // By family name or by font path. An empty name is the default font; an unknown one falls
    // back to it with a trace line.
    static Ref<const FontFace> find(const std::string& familyOrPath);
    static Ref<const FontFace> defaultFont();
};

}  // namespace flx
