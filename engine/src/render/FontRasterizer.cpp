/*
 * Measures single lines of UTF-8 text and draws them into a coverage mask through SDL_ttf. Each
 * call gets its font from one shared cache, which opens a face at a given size when it is first
 * asked for. The cache takes no lock, so calls must not overlap. Without a font the width is 0,
 * nothing is drawn, and the line height falls back to the clamped size.
 */
#include "flx/render/FontRasterizer.hpp"

#include "flx/platform/Trace.hpp"
#include "flx/text/Fonts.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <utility>

namespace flx {

namespace {

// Opened fonts live until the program ends; TTF closes with them.
class OpenFonts {
public:
    ~OpenFonts() {
        // Fonts have to be closed while SDL_ttf is still running, so TTF_Quit comes last.
        for (auto& [key, font] : fonts_) {
            if (font) TTF_CloseFont(font);
        }
        if (started_) TTF_Quit();
    }

    TTF_Font* get(const FontFace& face, int size) {
        size = std::clamp(size, 1, FontRasterizer::MAX_SIZE);
        // The key holds the address of the font's bytes, not their content, so those bytes must
        // not be replaced by another font's at the same address.
        auto key = std::make_pair(face.data, size);
        if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
        TTF_Font* font = open(face, size);
        // A failure is kept as null too, so each face and size is tried and traced only once.
        fonts_[key] = font;
        return font;
    }

private:
    TTF_Font* open(const FontFace& face, int size) {
        if (!face.data || face.size == 0) return nullptr;
        if (!started_) {
            if (TTF_Init() != 0) {
                FLX_TRACE("could not start the font renderer: {}", TTF_GetError());
                return nullptr;
            }
            started_ = true;
        }
        // This wraps the bytes without copying them, and SDL_ttf goes on reading them as glyphs
        // are needed; they must outlive the font.
        SDL_RWops* bytes = SDL_RWFromConstMem(face.data, int(face.size));
        // The 1 makes SDL_ttf close the stream, also when opening fails.
        TTF_Font* font = bytes ? TTF_OpenFontRW(bytes, 1, size) : nullptr;
        if (!font) FLX_TRACE("could not open the font {}: {}", face.path, TTF_GetError());
        return font;
    }

    std::map<std::pair<const char*, int>, TTF_Font*> fonts_;
    bool started_ = false;
};

TTF_Font* fontFor(const FontFace& face, int size) {
    static OpenFonts open;
    return open.get(face, size);
}

}  // namespace

int FontRasterizer::lineHeight(const FontFace& face, int size) {
    TTF_Font* font = fontFor(face, size);
    return font ? TTF_FontLineSkip(font) : std::clamp(size, 1, MAX_SIZE);
}

int FontRasterizer::lineWidth(const FontFace& face, int size, const std::string& utf8) {
    TTF_Font* font = fontFor(face, size);
    int width = 0;
    if (!font || utf8.empty() || TTF_SizeUTF8(font, utf8.c_str(), &width, nullptr) != 0) return 0;
    return width;
}

void FontRasterizer::drawLine(const FontFace& face, int size, const std::string& utf8, CoverageMask& mask, int x,
                              int y) {
    TTF_Font* font = fontFor(face, size);
    if (!font || utf8.empty()) return;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return;
    // In this format the alpha, the only part used below, is the top byte of each value.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!argb) return;
    SDL_LockSurface(argb);
    // Clips the text to the mask. With y = -3, 10 rows of text and a mask 5 high, rows 3 to 7 are
    // drawn, onto mask rows 0 to 4.
    int top = std::max(0, -y), bottom = std::min(argb->h, mask.height - y);
    int left = std::max(0, -x), right = std::min(argb->w, mask.width - x);
    for (int row = top; row < bottom; ++row) {
        // The pitch is in bytes and may include padding, so rows are stepped before the cast to
        // 32-bit values.
        auto* source = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(argb->pixels) + row * argb->pitch);
        std::size_t rowStart = std::size_t(y + row) * std::size_t(mask.width);
        for (int column = left; column < right; ++column) {
            std::uint8_t& target = mask.values[rowStart + std::size_t(x + column)];
            // The larger value wins, so the empty parts of one line do not erase another that
            // overlaps it.
            target = std::max(target, std::uint8_t(source[column] >> 24));
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
}

}  // namespace flx
