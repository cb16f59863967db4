#include "flx/render/SdlRenderer.hpp"

#include "flx/assets/WorkerPool.hpp"
#include "flx/platform/LargeBlocks.hpp"
#include "flx/platform/Trace.hpp"
#include "flx/platform/Window.hpp"
#include "flx/render/GraphicsCache.hpp"
#include "render/TintedBlit.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace flx {

namespace {

SDL_Color toSdl(Color color) {
    return SDL_Color{Uint8(color.red()), Uint8(color.green()), Uint8(color.blue()), Uint8(color.alpha())};
}

// One axis of a quad: its edges on screen, from `start` to `end`, showing the texture from
// `startTexel` to `endTexel` (0..1 of `texels`), in whole texels: how many, or 0 when they are not
// whole texels.
struct Axis {
    float& start;
    float& end;
    float& startTexel;
    float& endTexel;
    int texels;

    int count() const {
        const double from = double(startTexel) * texels, to = double(endTexel) * texels;
        if (std::abs(from - std::round(from)) > 1e-3 || std::abs(to - std::round(to)) > 1e-3) return 0;
        return int(std::lround(std::abs(to - from)));
    }

    // The texel where the axis starts, counted from the texture's edge.
    int firstTexel() const { return int(std::lround(double(std::min(startTexel, endTexel)) * texels)); }
    bool reversed() const { return endTexel < startTexel; }

    // Keeps texels [first, last) of the `n`, counted from the start.
    void cut(int first, int last, int n) {
        const double span = double(end) - double(start);
        const double from = std::round(double(startTexel) * texels);
        const double step = (std::round(double(endTexel) * texels) - from) / n;
        const float oldStart = start;
        if (first > 0) {
            start = float(oldStart + span * first / n);
            startTexel = float((from + step * first) / texels);
        }
        if (last < n) {
            end = float(oldStart + span * last / n);
            endTexel = float((from + step * last) / texels);
        }
    }

    // Cuts the axis down to the texels that reach into [low, high] and a margin beyond each side
    // it cuts, so that what shows inside is what the whole quad shows, filtered or not.
    void clip(double low, double high) {
        const int n = count();
        const double span = double(end) - double(start);
        if (n < 1 || span == 0) return;
        const double lowAt = (low - start) / span, highAt = (high - start) / span;
        // Filtering reads a texel beyond the one it is over, and scaling down puts several texels
        // in a pixel: the cut keeps two pixels' worth, and two texels at least, beyond the edge.
        const int margin = std::max(2, int(std::ceil(2 * n / std::abs(span))));
        const int first = std::max(0, int(std::floor(std::min(lowAt, highAt) * n)) - margin);
        const int last = std::min(n, int(std::ceil(std::max(lowAt, highAt) * n)) + margin);
        if (first < last) cut(first, last, n);
    }

    // Cuts the axis down to texels [low, high) of the texture.
    void keepTexels(int low, int high) {
        const int n = count(), from = firstTexel();
        low = std::max(low, from);
        high = std::min(high, from + n);
        if (n < 1 || low >= high) return;
        if (reversed()) {
            cut(from + n - high, from + n - low, n);
        } else {
            cut(low - from, high - from, n);
        }
    }
};

bool upright(const std::array<Vertex, 4>& corners) {
    const auto& [topLeft, topRight, bottomRight, bottomLeft] = corners;
    return topLeft.y == topRight.y && bottomLeft.y == bottomRight.y && topLeft.x == bottomLeft.x &&
           topRight.x == bottomRight.x && topLeft.u == bottomLeft.u && topRight.u == bottomRight.u &&
           topLeft.v == topRight.v && bottomLeft.v == bottomRight.v;
}

// The other corners follow the top left's and the bottom right's.
void squareUp(std::array<Vertex, 4>& corners) {
    auto& [topLeft, topRight, bottomRight, bottomLeft] = corners;
    bottomLeft.x = topLeft.x;
    bottomLeft.u = topLeft.u;
    topRight.x = bottomRight.x;
    topRight.u = bottomRight.u;
    topRight.y = topLeft.y;
    topRight.v = topLeft.v;
    bottomLeft.y = bottomRight.y;
    bottomLeft.v = bottomRight.v;
}

Axis across(std::array<Vertex, 4>& corners, const Graphic& image) {
    return {corners[0].x, corners[2].x, corners[0].u, corners[2].u, image.width()};
}

Axis down(std::array<Vertex, 4>& corners, const Graphic& image) {
    return {corners[0].y, corners[2].y, corners[0].v, corners[2].v, image.height()};
}

// SDL's software renderer scales an image drawn partly outside its surface into a buffer of the
// whole drawn size first, and mirrors a flipped one through another: a quad many times the
// screen's size costs hundreds of milliseconds. Cut to the frame it costs what shows.
// Only upright quads are cut; a quad stored turned takes SDL's triangle path, which draws only
// what is inside the frame anyway.
void clipToView(std::array<Vertex, 4>& corners, const Graphic& image, const Rect& view) {
    if (!upright(corners)) return;
    across(corners, image).clip(view.x, view.right());
    down(corners, image).clip(view.y, view.bottom());
    squareUp(corners);
}

constexpr int CELL = 16;

struct Coverage {
    bool opaque = true;
    std::vector<std::uint8_t> filledCells;
};

// Whether no pixel is less than fully opaque, and which cells of CELL x CELL texels hold a pixel
// that is not fully transparent, row by row: one pass, in runs of a cell the compiler can widen.
Coverage coverageOf(const Graphic& image) {
    const int width = image.width(), height = image.height();
    const int columns = (width + CELL - 1) / CELL;
    Coverage coverage;
    // A placeholder's few pixels stand in at a larger size: opaque, and never cut to content.
    const PngReader::Size own = image.pixelSize();
    if (own.width != width || own.height != height) return coverage;
    coverage.filledCells.resize(std::size_t(columns) * std::size_t((height + CELL - 1) / CELL));
    const std::uint32_t* pixels = image.pixels().data();
    std::uint32_t all = 0xFFFFFFFFu;
    for (int py = 0; py < height; ++py) {
        const std::uint32_t* row = pixels + std::size_t(py) * std::size_t(width);
        std::uint8_t* cells = coverage.filledCells.data() + std::size_t(py / CELL) * std::size_t(columns);
        for (int column = 0; column < columns; ++column) {
            std::uint32_t any = 0;
            for (int px = column * CELL; px < std::min(width, (column + 1) * CELL); ++px) {
                any |= row[px];
                all &= row[px];
            }
            cells[column] |= std::uint8_t(any >> 24 != 0);
        }
    }
    coverage.opaque = all >> 24 == 0xFF;
    return coverage;
}

// Cuts a quad down to the cells of its picture that hold anything, and one empty cell around
// them, where a blended pixel of nothing changes nothing. False when nothing at all shows.
bool trimToContent(std::array<Vertex, 4>& corners, const Graphic& image, const std::vector<std::uint8_t>& filled) {
    if (!upright(corners)) return true;
    Axis x = across(corners, image), y = down(corners, image);
    const int columns = x.count(), rows = y.count();
    // Texels past the picture's edge (a sheet's frame on the placeholder standing in for it) hold
    // whatever SDL makes of them.
    if (columns < 1 || rows < 1 || x.firstTexel() < 0 || y.firstTexel() < 0 ||
        x.firstTexel() + columns > image.width() || y.firstTexel() + rows > image.height()) {
        return true;
    }
    const int cellsAcross = (image.width() + CELL - 1) / CELL;
    const int left = x.firstTexel() / CELL, right = (x.firstTexel() + columns - 1) / CELL;
    const int top = y.firstTexel() / CELL, bottom = (y.firstTexel() + rows - 1) / CELL;
    int minX = right + 1, maxX = left - 1, minY = bottom + 1, maxY = top - 1;
    for (int cy = top; cy <= bottom; ++cy) {
        for (int cx = left; cx <= right; ++cx) {
            if (!filled[std::size_t(cy) * std::size_t(cellsAcross) + std::size_t(cx)]) continue;
            minX = std::min(minX, cx);
            maxX = std::max(maxX, cx);
            minY = std::min(minY, cy);
            maxY = std::max(maxY, cy);
        }
    }
    if (maxX < minX) return false;
    x.keepTexels((minX - 1) * CELL, (maxX + 2) * CELL);
    y.keepTexels((minY - 1) * CELL, (maxY + 2) * CELL);
    squareUp(corners);
    return true;
}

// Tinted or faded: SDL's blend of such a quad is slow everywhere.
bool tinted(SDL_Color color) { return color.r != 255 || color.g != 255 || color.b != 255 || color.a != 255; }

// Drawn over more than four times the frame: most of it is far outside, and often empty.
bool oversized(const std::array<Vertex, 4>& corners, const Rect& view) {
    const double area = std::abs(double(corners[2].x) - corners[0].x) * std::abs(double(corners[2].y) - corners[0].y);
    return area > 4 * view.width * view.height;
}

}  // namespace

SdlRenderer::SdlRenderer(Window& window) {
    renderer_ = SDL_CreateRenderer(window.sdl(), -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window.sdl(), -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) throw std::runtime_error(std::string("Could not create the renderer: ") + SDL_GetError());
    present_ = true;
    droppedListener_ = GraphicsCache::dropped().add([this] { destroyTexturesOfDroppedImages(); });
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, bool present)
    : renderer_(renderer), surface_(surface), present_(present), software_(true) {
    droppedListener_ = GraphicsCache::dropped().add([this] { destroyTexturesOfDroppedImages(); });
}

std::unique_ptr<SdlRenderer> SdlRenderer::offscreen(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) throw std::runtime_error(std::string("Could not create the frame surface: ") + SDL_GetError());
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        SDL_FreeSurface(surface);
        throw std::runtime_error(std::string("Could not create the software renderer: ") + SDL_GetError());
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, surface, false));
}

SdlRenderer::~SdlRenderer() {
    GraphicsCache::dropped().remove(droppedListener_);
    for (auto& [id, entry] : textures_) SDL_DestroyTexture(entry.texture);
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    SDL_FreeSurface(stretchBuffer_);
}

void SdlRenderer::beginFrame(int gameWidth, int gameHeight) {
    if (present_ && (gameWidth != logicalWidth_ || gameHeight != logicalHeight_)) {
        // SDL keeps the letterbox (and the mouse mapping) right through later resizes.
        SDL_RenderSetLogicalSize(renderer_, gameWidth, gameHeight);
    }
    logicalWidth_ = gameWidth;
    logicalHeight_ = gameHeight;
    view_ = Rect{0, 0, double(gameWidth), double(gameHeight)};
    SDL_RenderSetClipRect(renderer_, nullptr);
    clip_ = wholeSurface();
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::setClip(const Rect& clip) {
    SDL_Rect rect{int(std::floor(clip.x)), int(std::floor(clip.y)), int(std::ceil(clip.width)),
                  int(std::ceil(clip.height))};
    SDL_RenderSetClipRect(renderer_, &rect);
    const Rect surface = wholeSurface();
    SDL_Rect within{0, 0, int(surface.width), int(surface.height)};
    if (!SDL_IntersectRect(&rect, &within, &within)) within = SDL_Rect{};
    clip_ = Rect{double(within.x), double(within.y), double(within.w), double(within.h)};
}

Rect SdlRenderer::wholeSurface() const {
    return surface_ ? Rect{0, 0, double(surface_->w), double(surface_->h)} : Rect{};
}

void SdlRenderer::fill(const Rect& area, Color color) {
    if (color.alpha() == 0) return;
    // Blending an opaque colour gives the colour itself, and the software renderer's plain fill
    // is ten times faster than its blended one.
    SDL_SetRenderDrawBlendMode(renderer_, color.alpha() == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, Uint8(color.red()), Uint8(color.green()), Uint8(color.blue()),
                           Uint8(color.alpha()));
    SDL_FRect rect{float(area.x), float(area.y), float(area.width), float(area.height)};
    SDL_RenderFillRectF(renderer_, &rect);
}

// Consecutive quads of one texture, drawn one way, go out in one call.
void SdlRenderer::drawQuads(const std::vector<Quad>& quads) {
    Batch current;
    for (const Quad& quad : quads) {
        const Texture* entry = quad.graphic ? textureFor(quad.graphic) : nullptr;
        if (quad.graphic && !entry) continue;
        SDL_Texture* texture = entry ? entry->texture : nullptr;
        // Blending an opaque picture gives the picture itself; the software renderer copies it
        // several times faster than it blends it.
        const Batch batch{texture, texture && quad.color.alpha() == 255 && entry->opaque, quad.smooth};
        SDL_Color color = toSdl(quad.color);
        std::array<Vertex, 4> corners = quad.corners;
        if (software_ && texture) {
            const bool huge = oversized(corners, view_);
            clipToView(corners, *quad.graphic, view_);
            if (huge && !entry->filledCells.empty() && !trimToContent(corners, *quad.graphic, entry->filledCells)) {
                continue;
            }
            if (!batch.copies && tinted(color)) {
                if (!vertices_.empty()) flush(current);
                if (drawTinted(texture, corners, color, quad.smooth)) continue;
            }
        }
        if (batch != current && !vertices_.empty()) flush(current);
        current = batch;
        int base = int(vertices_.size());
        for (const Vertex& corner : corners) {
            vertices_.push_back(SDL_Vertex{SDL_FPoint{corner.x, corner.y}, color, SDL_FPoint{corner.u, corner.v}});
        }
        // SDL's software renderer turns a quad split along 0-2 into a blit, which cannot show a
        // frame stored turned; split along 1-3 such a quad takes the triangle path.
        static constexpr int alongMain[6] = {0, 1, 2, 0, 2, 3};
        static constexpr int alongOther[6] = {0, 1, 3, 1, 2, 3};
        bool turned = quad.corners[0].u != quad.corners[3].u;
        for (int index : turned ? alongOther : alongMain) indices_.push_back(base + index);
    }
    if (!vertices_.empty()) flush(current);
}

// SDL blends a tinted or faded picture pixel by pixel, even where it is transparent: several
// times slower than at full colour. Drawn here instead, on the frame surface, with SDL's own
// rounding of the quad to whole pixels and texels, its steps between texels and its blend, so
// that the pixels are the ones SDL draws. A filtered picture is stretched by SDL's own filter
// first, as SDL does, into a buffer kept from frame to frame where SDL makes one each time.
// False for a quad SDL must draw itself: mirrored or turned, or one SDL cuts at a camera's edge
// with a rounding of its own (a filtered one at any edge).
bool SdlRenderer::drawTinted(SDL_Texture* texture, const std::array<Vertex, 4>& corners, SDL_Color color,
                             bool smooth) {
    if (!surface_ || !upright(corners)) return false;
    const Vertex& topLeft = corners[0];
    const Vertex& bottomRight = corners[2];
    if (topLeft.x >= bottomRight.x || topLeft.y >= bottomRight.y || topLeft.u >= bottomRight.u ||
        topLeft.v >= bottomRight.v) {
        return false;
    }
    int texelsAcross = 0, texelsDown = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &texelsAcross, &texelsDown);
    const float across = float(texelsAcross), down = float(texelsDown);
    SDL_Rect from{int(topLeft.u * across), int(topLeft.v * down), 0, 0};
    from.w = int(bottomRight.u * across - float(from.x));
    from.h = int(bottomRight.v * down - float(from.y));
    const float width = bottomRight.x - topLeft.x, height = bottomRight.y - topLeft.y;
    const SDL_Rect to{int(topLeft.x), int(topLeft.y), int(width), int(height)};
    // SDL scales no side past 65,535 pixels, and its steps between texels overflow past 32,767 texels.
    if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0 || std::max(from.w, from.h) > 32767 ||
        std::max(to.w, to.h) > 65535) {
        return false;
    }
    const SDL_Rect whole{0, 0, texelsAcross, texelsDown};
    const bool stretched = smooth && (from.w != to.w || from.h != to.h);
    const bool wholeTexels =
        from.x >= 0 && from.y >= 0 && from.x + from.w <= texelsAcross && from.y + from.h <= texelsDown;
    if (stretched && !wholeTexels) return false;
    if (!SDL_IntersectRect(&from, &whole, &from)) return true;
    if (topLeft.x >= float(surface_->w) || topLeft.x + width <= 0 || topLeft.y >= float(surface_->h) ||
        topLeft.y + height <= 0) {
        return true;
    }
    const bool inside = to.x >= 0 && to.y >= 0 && to.x + to.w <= surface_->w && to.y + to.h <= surface_->h;
    const SDL_Rect clip{int(clip_.x), int(clip_.y), int(clip_.width), int(clip_.height)};
    const bool withinClip =
        to.x >= clip.x && to.y >= clip.y && to.x + to.w <= clip.x + clip.w && to.y + to.h <= clip.y + clip.h;
    if (inside && !withinClip && (from.w != to.w || from.h != to.h)) return false;
    if (stretched && !(inside && withinClip)) return false;
    SDL_RenderFlush(renderer_);
    void* texels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &texels, &pitch) != 0) return false;
    PixelRows source{static_cast<std::uint32_t*>(texels), pitch / 4};
    const PixelRows target{static_cast<std::uint32_t*>(surface_->pixels), surface_->pitch / 4};
    if (stretched) {
        SDL_Surface* picture =
            SDL_CreateRGBSurfaceWithFormatFrom(texels, texelsAcross, texelsDown, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* buffer = stretchBuffer(to.w, to.h);
        SDL_Rect stretchedTo{0, 0, to.w, to.h};
        const bool drawn = picture && buffer && SDL_SoftStretchLinear(picture, &from, buffer, &stretchedTo) == 0;
        SDL_FreeSurface(picture);
        if (!drawn) {
            SDL_UnlockTexture(texture);
            return false;
        }
        source = {static_cast<std::uint32_t*>(buffer->pixels), buffer->pitch / 4};
        from = stretchedTo;
    }
    blitTinted(source, from, target, to, clip, color);
    SDL_UnlockTexture(texture);
    return true;
}

SDL_Surface* SdlRenderer::stretchBuffer(int width, int height) {
    if (stretchBuffer_ && stretchBuffer_->w >= width && stretchBuffer_->h >= height) return stretchBuffer_;
    const int w = std::max(width, stretchBuffer_ ? stretchBuffer_->w : 0);
    const int h = std::max(height, stretchBuffer_ ? stretchBuffer_->h : 0);
    SDL_FreeSurface(stretchBuffer_);
    stretchBuffer_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    return stretchBuffer_;
}

void SdlRenderer::flush(const Batch& batch) {
    SDL_Texture* texture = batch.texture;
    if (texture) {
        SDL_SetTextureBlendMode(texture, batch.copies ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        const SDL_ScaleMode filter = batch.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
        SDL_ScaleMode now = filter;
        SDL_GetTextureScaleMode(texture, &now);
        if (now != filter) {
            // A batching renderer sets the filter on the texture at once, and draws the quads it
            // holds later: those go out first, with theirs.
            SDL_RenderFlush(renderer_);
            SDL_SetTextureScaleMode(texture, filter);
        }
    }
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), int(vertices_.size()), indices_.data(),
                       int(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

void SdlRenderer::beginWindowSpace() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    clip_ = wholeSurface();
    int width = 0, height = 0;
    windowSize(width, height);
    view_ = Rect{0, 0, double(width), double(height)};
    if (!present_) return;
    // Logical size 0 maps one to one onto the window until the next frame sets it again.
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    SDL_RenderSetScale(renderer_, 1, 1);
    SDL_RenderSetViewport(renderer_, nullptr);
    windowSpace_ = true;
}

void SdlRenderer::windowSize(int& width, int& height) const {
    if (surface_) {
        width = surface_->w;
        height = surface_->h;
    } else {
        SDL_GetRendererOutputSize(renderer_, &width, &height);
    }
}

void SdlRenderer::endFrame() {
    if (windowSpace_) {
        // Back before the events of the next frame, which SDL maps through the logical size.
        SDL_RenderSetLogicalSize(renderer_, logicalWidth_, logicalHeight_);
        windowSpace_ = false;
    }
    if (present_) SDL_RenderPresent(renderer_);
    destroyTexturesOfDroppedImages();
    makeTexturesAhead();
}

void SdlRenderer::destroyTexturesOfDroppedImages() {
    std::erase_if(textures_, [](auto& entry) {
        if (!entry.second.graphic.expired()) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

// A few milliseconds a frame go to the textures of images decoded since, so that entering a
// screen does not make them all in its first frame. A large one's memory is touched on the
// engine's threads first.
void SdlRenderer::makeTexturesAhead() {
    for (auto& graphic : GraphicsCache::takeNew()) ahead_.push_back(std::move(graphic));
    constexpr auto BUDGET = std::chrono::milliseconds(4);
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t waiting = ahead_.size(); waiting > 0 && std::chrono::steady_clock::now() - start < BUDGET;
         --waiting) {
        Ref<const Graphic> graphic = ahead_.front().lock();
        ahead_.pop_front();
        if (!graphic || textures_.contains(graphic->id())) continue;
        if (!graphic->pixelsReady() || awaitsMemory(graphic)) {
            ahead_.push_back(graphic);
            continue;
        }
        textureFor(graphic);
    }
}

bool SdlRenderer::awaitsMemory(const Ref<const Graphic>& graphic) {
    std::erase_if(preparing_, [](const auto& entry) { return entry.second.graphic.expired(); });
    if (auto found = preparing_.find(graphic->id()); found != preparing_.end()) {
        return std::ranges::any_of(found->second.touching, [](const std::future<void>& part) {
            return part.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
        });
    }
    const std::size_t bytes = largeBlockOf(*graphic);
    if (bytes == 0) return false;
    // A few at once: the memory of a texture not made yet is held beside its pixels.
    constexpr std::size_t MOST_PREPARING = 2;
    if (preparing_.size() < MOST_PREPARING) prepare(graphic, bytes);
    return true;
}

// In parts on the engine's threads side by side: one thread alone takes longer than a menu's fade.
SdlRenderer::PreparingById::iterator SdlRenderer::prepare(const Ref<const Graphic>& graphic, std::size_t bytes) {
    Preparing preparing(graphic, LargeBlocks::reserve(bytes));
    if (!preparing.memory.block) return preparing_.end();
    constexpr std::size_t PART = 8 * LargeBlocks::HUGE_PAGE;
    auto* first = static_cast<std::uint8_t*>(preparing.memory.block.get());
    for (std::size_t from = 0; from < bytes; from += PART) {
        preparing.touching.push_back(WorkerPool::shared().run(
            [part = first + from, length = std::min(PART, bytes - from)] { LargeBlocks::touch(part, length); }));
    }
    return preparing_.emplace(graphic->id(), std::move(preparing)).first;
}

SdlRenderer::Preparing::~Preparing() {
    for (std::future<void>& part : touching) {
        if (part.valid()) part.wait();
    }
}

const SdlRenderer::Texture* SdlRenderer::textureFor(const Ref<const Graphic>& graphic) {
    if (auto found = textures_.find(graphic->id()); found != textures_.end()) return &found->second;
    // Drawn now: its memory is touched in parts side by side, not by this thread alone.
    auto preparing = preparing_.find(graphic->id());
    if (preparing == preparing_.end()) {
        if (const std::size_t bytes = largeBlockOf(*graphic); bytes > 0) preparing = prepare(graphic, bytes);
    }
    LargeBlocks::Prepared memory;
    if (preparing != preparing_.end()) {
        for (std::future<void>& part : preparing->second.touching) part.wait();
        memory = std::move(preparing->second.memory);
        preparing_.erase(preparing);
    }
    return makeTexture(graphic, std::move(memory));
}

const SdlRenderer::Texture* SdlRenderer::makeTexture(const Ref<const Graphic>& graphic, LargeBlocks::Prepared memory) {
    SDL_Texture* texture = makeSdlTexture(*graphic, std::move(memory));
    if (!texture) return nullptr;
    Coverage coverage = coverageOf(*graphic);
    // The texture holds the picture now, and the entry what drawing needs to know of it.
    graphic->releasePixels();
    return &(textures_[graphic->id()] = Texture{graphic, texture, coverage.opaque, std::move(coverage.filledCells)});
}

// Of the pixels as decoded: a placeholder's are few whatever size it stands in at.
std::size_t SdlRenderer::largeBlockOf(const Graphic& graphic) const {
    if (!software_) return 0;
    // SDL aligns a surface's pixels, within a few bytes more.
    constexpr std::size_t ALIGNMENT = 256;
    const PngReader::Size size = graphic.pixelSize();
    const std::size_t bytes = std::size_t(std::max(size.width, 0)) * std::size_t(std::max(size.height, 0)) * 4 + ALIGNMENT;
    return bytes >= LargeBlocks::HUGE_PAGE ? bytes : 0;
}

SDL_Texture* SdlRenderer::makeSdlTexture(const Graphic& graphic, LargeBlocks::Prepared memory) {
    if (graphic.width() <= 0 || graphic.height() <= 0) return nullptr;
    // A placeholder's texture is its small checkerboard, stretched over the size it stands in at.
    const PngReader::Size size = graphic.pixelSize();
    if (graphic.pixels().size() != std::size_t(size.width) * std::size_t(size.height) || size.width <= 0) {
        FLX_TRACE("could not make a texture of {}: its pixels were let go", graphic.key());
        return nullptr;
    }
    // A software texture is a surface either way; streaming, it can be read where tinted quads are blitted.
    SDL_Texture* texture = nullptr;
    {
        LargeBlocks::ForSdl forSdl(std::move(memory));
        texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                    software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                    size.width, size.height);
    }
    if (!texture) {
        FLX_TRACE("could not make a texture of {}: {}", graphic.key(), SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, graphic.pixels().data(), size.width * 4);
    return texture;
}

std::vector<std::uint32_t> SdlRenderer::pixels(int* width, int* height) const {
    int w = 0, h = 0;
    if (surface_) {
        w = surface_->w;
        h = surface_->h;
    } else {
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    }
    std::vector<std::uint32_t> out(std::size_t(w) * std::size_t(h));
    if (surface_) {
        SDL_LockSurface(surface_);
        for (int row = 0; row < h; ++row) {
            std::memcpy(&out[std::size_t(row) * w], static_cast<const char*>(surface_->pixels) + row * surface_->pitch,
                        std::size_t(w) * 4);
        }
        SDL_UnlockSurface(surface_);
    } else {
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), w * 4);
    }
    if (width) *width = w;
    if (height) *height = h;
    return out;
}

bool SdlRenderer::savePng(const std::string& path) const {
    int w = 0, h = 0;
    auto data = pixels(&w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormatFrom(data.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    bool ok = shot && IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) FLX_TRACE("could not write {}: {}", path, SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace flx
