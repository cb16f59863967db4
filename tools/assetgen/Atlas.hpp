#pragma once

#include "Canvas.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace assetgen {

// Frames drawn one canvas each, trimmed to their visible pixels (Sparrow only), identical frames
// stored once, packed into one sheet. The descriptor lists the frames in the order they were
// added, which matters: some readers show an atlas's first frame as a fallback.
class Atlas {
public:
    using DrawFrame = std::function<void(cairo_t*, int index)>;

    // Adds frames prefix0000 .. prefix(count-1), each on a width x height canvas.
    void addFrames(const std::string& prefix, int count, int width, int height, const DrawFrame& draw,
                   bool pixelArt = false);
    // Adds one frame under exactly this name (packer atlases, or names without an index).
    void addFrame(const std::string& name, Canvas canvas);

    // Sparrow: trimmed frames with frameX/frameY/frameWidth/frameHeight.
    void pack(bool trim);
    const Canvas& sheet() const { return *sheet_; }
    std::string sparrowXml(const std::string& imagePath) const;
    // Packer text: "name = x y w h" per line, untrimmed.
    std::string packerText() const;

    struct Placed {
        std::string name;
        int x = 0, y = 0, width = 0, height = 0;       // rectangle on the sheet
        int frameX = 0, frameY = 0;                    // minus the cut's offset inside the frame
        int frameWidth = 0, frameHeight = 0;           // untrimmed size
    };
    const std::vector<Placed>& frames() const { return placed_; }

private:
    struct Pending {
        std::string name;
        Canvas canvas;
    };
    std::vector<Pending> pending_;
    std::vector<Placed> placed_;
    std::optional<Canvas> sheet_;
};

// The 4-digit frame name of a Sparrow animation: frameName("BF idle dance", 3) = "BF idle dance0003".
std::string frameName(const std::string& prefix, int index);

} // namespace assetgen
