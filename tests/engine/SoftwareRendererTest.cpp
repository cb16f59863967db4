#include "flx/render/SdlRenderer.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <cstdint>
#include <string>
#include <vector>

using flx::Color;
using flx::Quad;
using flx::Rect;
using flx::Vertex;

namespace {

constexpr int WIDTH = 320;
constexpr int HEIGHT = 180;

// Texels of varied colour and alpha, so that a texel drawn at the wrong place shows.
flx::Ref<const flx::Graphic> speckled(int width, int height, bool opaque) {
    std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height));
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        std::uint32_t hash = std::uint32_t(i + 1) * 2654435761u;
        std::uint32_t alpha = opaque ? 0xFFu : std::uint32_t(std::vector<int>{0, 96, 200, 255}[hash >> 30]);
        pixels[i] = (alpha << 24) | (hash >> 8 & 0xFFFFFFu);
    }
    return flx::make<flx::Graphic>("speckled", width, height, std::move(pixels));
}

// Soft colour waves over a few dozen texels, half transparent in places, as painted backgrounds are.
flx::Ref<const flx::Graphic> smoothPicture(int width, int height) {
    std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height));
    auto wave = [](double at) { return std::uint32_t(std::lround(127.5 + 127.5 * std::sin(at))); };
    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px) {
            pixels[std::size_t(py) * std::size_t(width) + std::size_t(px)] =
                wave(px / 23.0 + py / 41.0) << 24 | wave(px / 17.0) << 16 | wave(py / 13.0) << 8 | wave((px + py) / 29.0);
        }
    }
    return flx::make<flx::Graphic>("smooth", width, height, std::move(pixels));
}

// A few patches of `content` in a picture otherwise empty, as a character's frame padded wide is.
flx::Ref<const flx::Graphic> sparsePicture(const flx::Graphic& content) {
    const int width = content.width(), height = content.height();
    std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height), 0);
    for (auto [left, top, right, bottom] : {std::array{90, 60, 130, 120}, {40, 150, 47, 155}}) {
        for (int py = top; py < bottom; ++py) {
            for (int px = left; px < right; ++px) {
                pixels[std::size_t(py) * std::size_t(width) + std::size_t(px)] = content.pixel(px, py);
            }
        }
    }
    return flx::make<flx::Graphic>("sparse", width, height, std::move(pixels));
}

// What a quad shows of its picture, 0..1 across and down, as a frame of a sheet is.
struct Part {
    float left = 0, top = 0, right = 1, bottom = 1;
};

// The picture's `part` from (x, y), `zoom` screen pixels a texel; mirrored on x when asked.
Quad quadOf(const flx::Ref<const flx::Graphic>& image, double x, double y, double zoomX, double zoomY, bool mirror,
            bool smooth, Color color = Color::WHITE, Part part = {}) {
    float left = float(x), top = float(y);
    float right = float(x + image->width() * (part.right - part.left) * zoomX);
    float bottom = float(y + image->height() * (part.bottom - part.top) * zoomY);
    if (mirror) std::swap(left, right);
    Quad quad;
    quad.graphic = image;
    quad.corners = {Vertex{left, top, part.left, part.top}, Vertex{right, top, part.right, part.top},
                    Vertex{right, bottom, part.right, part.bottom}, Vertex{left, bottom, part.left, part.bottom}};
    quad.color = color;
    quad.smooth = smooth;
    return quad;
}

// Under every quad: blending over black would hide a wrong weight for what is underneath.
const Color BACKDROP(0xFF3C7AB4);

std::vector<std::uint32_t> drawnByRenderer(const Quad& quad, const Rect& clip) {
    auto renderer = flx::SdlRenderer::offscreen(WIDTH, HEIGHT);
    renderer->beginFrame(WIDTH, HEIGHT);
    renderer->fill({0, 0, WIDTH, HEIGHT}, BACKDROP);
    renderer->setClip(clip);
    renderer->drawQuads({quad});
    renderer->endFrame();
    return renderer->pixels();
}

// What SDL itself draws of the whole quad: the picture clipping must keep. With a border, on a
// frame that much larger on every side, the quad moved with it; the clip then covers it all.
std::vector<std::uint32_t> drawnWhole(Quad quad, Rect clip, int border) {
    auto renderer = flx::SdlRenderer::offscreen(WIDTH + 2 * border, HEIGHT + 2 * border);
    if (border > 0) clip = {0, 0, double(WIDTH + 2 * border), double(HEIGHT + 2 * border)};
    for (Vertex& corner : quad.corners) {
        corner.x += float(border);
        corner.y += float(border);
    }
    SDL_Renderer* sdl = renderer->sdl();
    const flx::Graphic& image = *quad.graphic;
    SDL_Texture* texture =
        SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
    SDL_UpdateTexture(texture, nullptr, image.pixels().data(), image.width() * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, quad.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_SetRenderDrawColor(sdl, Uint8(BACKDROP.red()), Uint8(BACKDROP.green()), Uint8(BACKDROP.blue()), 255);
    SDL_RenderClear(sdl);
    SDL_Rect area{int(clip.x), int(clip.y), int(clip.width), int(clip.height)};
    SDL_RenderSetClipRect(sdl, &area);
    SDL_Vertex vertices[4];
    const SDL_Color color{Uint8(quad.color.red()), Uint8(quad.color.green()), Uint8(quad.color.blue()),
                          Uint8(quad.color.alpha())};
    for (int i = 0; i < 4; ++i) {
        const Vertex& corner = quad.corners[std::size_t(i)];
        vertices[i] = SDL_Vertex{{corner.x, corner.y}, color, {corner.u, corner.v}};
    }
    static constexpr int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(sdl, texture, vertices, 4, indices, 6);
    SDL_RenderFlush(sdl);
    SDL_DestroyTexture(texture);
    return renderer->pixels();
}

// Whether each channel of a pixel of `cut` lies within `slack` of what `whole` (drawn with a
// border of `reach`) shows `reach` pixels around the same place: SDL's own scaling places texel edges and
// filtering phases a little apart depending on the part of an image it draws.
bool near(const std::vector<std::uint32_t>& whole, const std::vector<std::uint32_t>& cut, int px, int py, int reach,
          int slack) {
    const int wholeWidth = WIDTH + 2 * reach;
    for (int shift = 0; shift < 32; shift += 8) {
        int low = 255, high = 0;
        for (int dy = 0; dy <= 2 * reach; ++dy) {
            for (int dx = 0; dx <= 2 * reach; ++dx) {
                int value = int(whole[std::size_t(py + dy) * std::size_t(wholeWidth) + std::size_t(px + dx)] >> shift & 0xFF);
                low = std::min(low, value);
                high = std::max(high, value);
            }
        }
        int value = int(cut[std::size_t(py) * WIDTH + std::size_t(px)] >> shift & 0xFF);
        if (value < low - slack || value > high + slack) return false;
    }
    return true;
}

struct ClipCase {
    std::string name;
    flx::Ref<const flx::Graphic> image;
    double x, y, zoomX, zoomY;
    bool mirror, smooth;
    Rect clip;
    // 0: equal pixel for pixel; else how far SDL's own picture may lie, in pixels and in levels.
    int reach;
    int slack = 2;
    Color color = Color::WHITE;
    Part part = {};
};

}  // namespace

// Quads many times the screen's size, partly off it, as pixel-art stages and zoomed backgrounds
// draw them: cut to the frame before SDL draws them, they show what the whole quad shows. Pixel
// art shows it pixel for pixel. A filtered picture (drawn here from a smooth one, as backgrounds
// are) or a mirrored one may lie a little apart, as SDL's scaling of a part lies from its scaling
// of the whole: a pixel for filtering (a shade more where a shrunk picture's drift adds up), up to
// a texel for SDL's mirroring.
TEST(SoftwareRenderer, QuadsCutToTheFrameShowWhatTheWholeQuadShows) {
    const Rect screen{0, 0, WIDTH, HEIGHT};
    const auto speckles = speckled(120, 90, false);
    const auto opaque = speckled(120, 90, true);
    const auto smooth = smoothPicture(600, 400);
    const auto sparse = sparsePicture(*speckled(200, 200, true));
    const auto sparseSmooth = sparsePicture(*smoothPicture(200, 200));
    const std::vector<ClipCase> cases{
        {"pixel art off the top left", speckles, -300, -200, 6, 6, false, false, screen, 0},
        {"pixel art off every side, between pixels", speckles, -412.5, -333.25, 6, 6, false, false, screen, 0},
        {"pixel art tinted and faded", speckles, -150, -100, 4, 4, false, false, screen, 0, 0, Color(0x80FF8040)},
        {"opaque pixel art", opaque, -200, -130, 5, 5, false, false, screen, 0},
        {"pixel art inside a camera smaller than the frame", speckles, -100, -100, 6, 6, false, false,
         {40, 20, 200, 120}, 0},
        {"pixel art mirrored, off the right", speckles, 150, -50, 6, 6, true, false, screen, 6},
        {"filtered at a zoom of its own", smooth, -260.3, -170.6, 5.37, 4.91, false, true, screen, 1},
        {"filtered, shrunk", smooth, -40.5, -20.5, 0.83, 0.83, false, true, screen, 1, 16},
        {"filtered and mirrored", speckles, -90, -40, 3.5, 3.5, true, true, screen, 4},
        {"huge and mostly empty, faded", sparse, -560, -400, 6, 6, false, false, screen, 0, 0, Color(0x4DFFFFFF)},
        {"huge, filtered and mostly empty", sparseSmooth, -600.5, -420.5, 6.2, 6.2, false, true, screen, 1},
        {"huge, mostly empty and only its empty part in the frame", sparse, -1000, -100, 6, 6, false, false, screen, 0},
        {"faded, inside the frame at an uneven zoom", speckles, 10.6, 7.3, 1.7, 1.13, false, false, screen, 0, 0,
         Color(0x99FFFFFF)},
        {"tinted frame of a sheet, inside the frame", speckles, 30.5, 20.25, 6, 6, false, false, screen, 0, 0,
         Color(0xFFC08040), {0.3f, 0.1f, 0.55f, 0.45f}},
        {"faded frame of a sheet, off the bottom right", speckles, 200.7, 90.2, 6, 6, false, false, screen, 0, 0,
         Color(0x4DFFFFFF), {0.3f, 0.1f, 0.55f, 0.45f}},
        {"faded and shrunk", speckles, 20, 30, 0.7, 0.6, false, false, screen, 0, 0, Color(0xB0FFFFFF)},
        {"faded at one texel a pixel, under a camera's edge", speckles, 250.4, 120.8, 1, 1, false, false,
         {0, 0, 300, 150}, 0, 0, Color(0x80FFFFFF)},
        {"faded, inside the frame and across a camera's edge", speckles, 30, 20, 2, 1.5, false, false,
         {60, 40, 100, 80}, 0, 0, Color(0x80FFFFFF)},
        {"faded, off the frame and across a camera's edge", speckles, -100, -100, 6, 6, false, false,
         {40, 20, 200, 120}, 0, 0, Color(0x80FFFFFF)},
        {"faded and mirrored", speckles, 60, 20, 2, 1.5, true, false, screen, 0, 0, Color(0x80FFFFFF)},
        {"filtered and faded, inside the frame", speckles, 12.4, 8.7, 2.3, 1.8, false, true, screen, 0, 0,
         Color(0x66FFFFFF)},
        {"filtered and tinted frame of a sheet, shrunk", smooth, 20.5, 10.25, 0.6, 0.7, false, true, screen, 0, 0,
         Color(0xE0FF9060), {0.2f, 0.1f, 0.7f, 0.5f}},
        {"filtered and faded, across the frame's edge", smooth, -30.5, -20.5, 1.4, 1.3, false, true, screen, 1, 2,
         Color(0x80FFFFFF)},
        {"filtered and faded, across a camera's edge", speckles, 30, 20, 2.5, 2.5, false, true, {60, 40, 100, 80}, 0,
         0, Color(0x80FFFFFF)},
        {"filtered, faded and mirrored", speckles, 40, 20, 2.5, 1.5, true, true, screen, 4, 2, Color(0x80FFFFFF)},
    };
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Quad quad = quadOf(c.image, c.x, c.y, c.zoomX, c.zoomY, c.mirror, c.smooth, c.color, c.part);
        const auto whole = drawnWhole(quad, c.clip, c.reach);
        const auto cut = drawnByRenderer(quad, c.clip);
        int differing = 0;
        for (int py = 0; py < HEIGHT; ++py) {
            for (int px = 0; px < WIDTH; ++px) {
                std::size_t i = std::size_t(py) * WIDTH + std::size_t(px);
                differing += c.reach == 0 ? whole[i] != cut[i] : !near(whole, cut, px, py, c.reach, c.slack);
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

// SDL cannot scale an image to more than 65,535 pixels a side: such a quad used to show nothing.
TEST(SoftwareRenderer, AQuadTooWideToScaleWholeShowsItsVisiblePart) {
    const auto image = speckled(70, 1, true);
    // Texel 13 spans 13,000..14,000 from the quad's left edge; the frame shows 13,300..13,620.
    const Quad quad = quadOf(image, -13300, -10, 1000, 200, false, false);
    const auto cut = drawnByRenderer(quad, {0, 0, WIDTH, HEIGHT});
    for (auto [px, py] : {std::pair{0, 0}, {WIDTH - 1, 0}, {0, HEIGHT - 1}, {WIDTH - 1, HEIGHT - 1}}) {
        EXPECT_EQ(cut[std::size_t(py) * WIDTH + std::size_t(px)], image->pixel(13, 0)) << px << ", " << py;
    }
}

// One texture a picture: drawn filtered and unfiltered in one frame, each quad keeps its filter.
TEST(SoftwareRenderer, APictureDrawnWithEitherFilterInOneFrame) {
    // Opaque, so that drawing the first again changes nothing of it. Left of x = 150 the one,
    // right of it the other.
    const auto image = speckled(12, 8, true);
    const Quad pixelArt = quadOf(image, 10, 10, 9.5, 9.5, false, false);
    const Quad filtered = quadOf(image, 160, 60, 11.25, 11.25, false, true);
    auto drawn = [](const std::vector<Quad>& quads) {
        auto renderer = flx::SdlRenderer::offscreen(WIDTH, HEIGHT);
        renderer->beginFrame(WIDTH, HEIGHT);
        renderer->drawQuads(quads);
        renderer->endFrame();
        return renderer->pixels();
    };
    const auto both = drawn({pixelArt, filtered, pixelArt});
    const auto left = drawn({pixelArt}), right = drawn({filtered});
    int differing = 0;
    for (int py = 0; py < HEIGHT; ++py) {
        for (int px = 0; px < WIDTH; ++px) {
            const std::size_t i = std::size_t(py) * WIDTH + std::size_t(px);
            differing += both[i] != (px < 150 ? left[i] : right[i]);
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_TRUE(left != drawn({quadOf(image, 10, 10, 9.5, 9.5, false, true)})) << "the filters differ";
}
