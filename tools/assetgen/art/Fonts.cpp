// The game's fonts: free fonts from Debian's font packages, copied under the names the game
// loads them by, each with its licence beside it.
#include "Output.hpp"
#include "Registry.hpp"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace assetgen {
namespace {

std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("missing " + path + " (scripts/setup.sh installs it)");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct GameFont {
    const char* file;      // under assets/fonts/
    const char* source;    // installed font file
    const char* licence;   // its package's copyright file
};

// vcr.ttf: "VCR OSD Mono"; pixel.otf: "Pixel Arial 11 Bold"; default.ttf: the engine's default
// text font; arial.ttf: "Arial" (Liberation Sans, metric-compatible).
const GameFont FONTS[] = {
    {"vcr.ttf", "/usr/share/fonts/truetype/3270/3270-Regular.ttf", "/usr/share/doc/fonts-3270/copyright"},
    {"pixel.otf", "/usr/share/fonts/truetype/dotgothic16/DotGothic16-Regular.ttf",
     "/usr/share/doc/fonts-dotgothic16/copyright"},
    {"default.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/doc/fonts-dejavu-core/copyright"},
    {"arial.ttf", "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
     "/usr/share/doc/fonts-liberation/copyright"},
};

void copyFonts(Output& out) {
    for (const GameFont& font : FONTS) {
        const std::string name = font.file;
        out.engineFile("assets/fonts/" + name, readFile(font.source), AssetType::Font);
        out.engineFile("assets/fonts/" + name.substr(0, name.find('.')) + "-LICENSE.txt", readFile(font.licence),
                       AssetType::Text);
    }
}

const Registration fonts{"fonts", &copyFonts};

} // namespace
} // namespace assetgen
