#pragma once

#include "flx/core/Ref.hpp"
#include "flx/render/Graphic.hpp"
#include "flx/util/Color.hpp"
#include "flx/util/Signal.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace flx {

// Images by file path, decoded once, a PNG on the engine's threads. A file that is missing or
// does not decode becomes a visible checkerboard placeholder, with one trace line naming the file.
class GraphicsCache {
public:
    static Ref<Graphic> get(const std::string& path);
    // An image read for its pixels, never drawn as it is (a widget skin, cut again whenever a
    // widget is made or resized on a running screen): no renderer takes it, so they stay.
    static Ref<Graphic> pixelsOf(const std::string& path);
    static Ref<Graphic> solid(int width, int height, Color color);
    // Pixels made by the program (text, generated pictures) under a key of its choosing.
    static Ref<Graphic> put(const std::string& key, int width, int height,
                            std::vector<std::uint32_t> pixels);
    static bool has(const std::string& key);
    // The images read from files since the last call, for a renderer to make their textures
    // between frames, ahead of the frame that first shows them.
    static std::vector<WeakRef<const Graphic>> takeNew();
    // Images decoded on the calling thread so far, the ones no PNG header sized ahead: once a
    // screen is built it should use only what it loaded, and this stays put.
    static std::uint64_t decodesOnMainThread();

    // Drops every entry neither marked persist nor held by anything else: what the new screen
    // took up again stays, as one graphic and one texture.
    static void clearUnused();
    static void clear();
    // Told when entries were let go, for renderers to free their textures there and then.
    static Signal<>& dropped();

    // While one lives, a file first asked for does not start decoding: it starts when the last
    // one ends, or at once should its pixels be read before that. A state switch holds decodes
    // while the new screen is built, so that what the old one leaves is let go first.
    class HoldDecodes {
    public:
        HoldDecodes();
        ~HoldDecodes();
        HoldDecodes(const HoldDecodes&) = delete;
        HoldDecodes& operator=(const HoldDecodes&) = delete;
    };

    static constexpr int PLACEHOLDER_SIZE = 32;
};

}  // namespace flx
