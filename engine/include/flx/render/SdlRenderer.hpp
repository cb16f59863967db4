#pragma once

#include "flx/core/Ref.hpp"
#include "flx/platform/LargeBlocks.hpp"
#include "flx/render/Renderer.hpp"
#include "flx/util/Signal.hpp"

#include <array>
#include <cstdint>
#include <deque>
#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Color;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace flx {

class Window;

// SDL_Renderer backend. On a window it letterboxes the logical game size into the window; off
// screen it rasterises in software into a surface of the game's size that tests can read.
class SdlRenderer : public Renderer {
public:
    // Accelerated where available, software otherwise.
    explicit SdlRenderer(Window& window);
    static std::unique_ptr<SdlRenderer> offscreen(int width, int height);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void beginFrame(int gameWidth, int gameHeight) override;
    void setClip(const Rect& clip) override;
    void fill(const Rect& area, Color color) override;
    void drawQuads(const std::vector<Quad>& quads) override;
    void beginWindowSpace() override;
    void windowSize(int& width, int& height) const override;
    void endFrame() override;

    // The last frame, 0xAARRGGBB row by row, at the output size.
    std::vector<std::uint32_t> pixels(int* width = nullptr, int* height = nullptr) const;
    bool savePng(const std::string& path) const;

    SDL_Renderer* sdl() const { return renderer_; }

private:
    // One texture a picture, whichever filter draws it: its pixels are let go once it is made.
    struct Texture {
        std::weak_ptr<const Graphic> graphic;
        SDL_Texture* texture = nullptr;
        // No pixel less than fully opaque.
        bool opaque = false;
        // Of the picture's cells of 16 x 16 texels, those with a pixel not fully transparent.
        std::vector<std::uint8_t> filledCells;
    };
    // The memory of a large texture, being touched on the engine's threads.
    struct Preparing {
        Preparing(std::weak_ptr<const Graphic> graphic, LargeBlocks::Prepared memory)
            : graphic(std::move(graphic)), memory(std::move(memory)) {}
        Preparing(Preparing&&) = default;
        Preparing& operator=(Preparing&&) = default;
        // Its parts end before its memory is let go.
        ~Preparing();

        std::weak_ptr<const Graphic> graphic;
        LargeBlocks::Prepared memory;
        // A part each.
        std::vector<std::future<void>> touching;
    };
    // Quads drawn in one call.
    struct Batch {
        SDL_Texture* texture = nullptr;
        // Copied, not blended.
        bool copies = false;
        bool smooth = false;
        bool operator==(const Batch&) const = default;
    };

    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, bool present);
    // None when the picture cannot be made a texture.
    const Texture* textureFor(const Ref<const Graphic>& graphic);
    const Texture* makeTexture(const Ref<const Graphic>& graphic, LargeBlocks::Prepared memory);
    SDL_Texture* makeSdlTexture(const Graphic& graphic, LargeBlocks::Prepared memory);
    // How much SDL allocates at once for the graphic's texture, 0 when that is not a large block.
    // Reads the pixels.
    std::size_t largeBlockOf(const Graphic& graphic) const;
    void makeTexturesAhead();
    using PreparingById = std::unordered_map<std::uint64_t, Preparing>;
    // Its entry in preparing_; none when there is no memory.
    PreparingById::iterator prepare(const Ref<const Graphic>& graphic, std::size_t bytes);
    // Whether the graphic, decoded, waits on memory being prepared for its texture.
    bool awaitsMemory(const Ref<const Graphic>& graphic);
    void destroyTexturesOfDroppedImages();
    void flush(const Batch& batch);
    // Blits a tinted or faded pixel-art quad onto the frame surface; false when SDL must draw it.
    bool drawTinted(SDL_Texture* texture, const std::array<Vertex, 4>& corners, SDL_Color color, bool smooth);
    // At least `width` x `height`, kept for the next quad.
    SDL_Surface* stretchBuffer(int width, int height);
    Rect wholeSurface() const;

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Surface* stretchBuffer_ = nullptr;
    bool present_ = false;
    // Software rasterising pays for every pixel of a quad, shown or not: quads are cut to what
    // the frame covers, view_; SDL applies a camera's clip within it exactly.
    bool software_ = false;
    Rect view_;
    // Where SDL draws on the frame surface now: the camera's clip within the surface.
    Rect clip_;
    int logicalWidth_ = 0;
    int logicalHeight_ = 0;
    bool windowSpace_ = false;
    std::unordered_map<std::uint64_t, Texture> textures_;
    std::deque<WeakRef<const Graphic>> ahead_;
    PreparingById preparing_;
    Signal<>::Id droppedListener_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace flx
