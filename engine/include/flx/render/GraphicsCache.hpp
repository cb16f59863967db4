#pragma once

#include "flx/core/Ref.hpp"
#include "flx/render/Graphic.hpp"
#include "flx/util/Color.hpp"

#include <string>

namespace flx {

// Images by file path, decoded once. A file that is missing or does not decode becomes a
// visible checkerboard placeholder, with one trace line naming the file.
class GraphicsCache {
public:
    static Ref<Graphic> get(const std::string& path);
    static Ref<Graphic> solid(int width, int height, Color color);
    // Pixels made by the program (text, generated pictures) under a key of its choosing.
    static Ref<Graphic> put(const std::string& key, int width, int height,
                            std::vector<std::uint32_t> pixels);
    static bool has(const std::string& key);

    // Drops every entry not marked persist; sprites keep what they still show.
    static void clearUnused();
    static void clear();

    static constexpr int PLACEHOLDER_SIZE = 32;
};

}  // namespace flx
