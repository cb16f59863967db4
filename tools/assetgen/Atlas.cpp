/*
 * Packs drawn frames into one sheet image and describes where each one went. Frames wait in
 * pending_ until pack() trims them, merges those with equal pixels, places the rectangles on
 * shelves and copies them to sheet_. It then fills placed_, from which the two text writers
 * produce their descriptions, so pack() has to run before them. Packing empties pending_ and
 * replaces the previous sheet and placements.
 */
#include "Atlas.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <numeric>
#include <stdexcept>

namespace assetgen {

namespace {

// Gap kept to the right of and below a rectangle, so that scaled drawing doesn't pick up a
// neighbour's pixels. The outer edges of the sheet get none.
constexpr int PADDING = 2;
constexpr int MAX_SHEET_WIDTH = 4096;

// A rectangle within a frame's canvas. The defaults describe the single top left pixel, which is
// what a blank frame is cut to.
struct Cut {
    int left = 0, top = 0, width = 1, height = 1;
};

// The smallest rectangle holding every pixel with any alpha; a blank frame keeps one pixel.
Cut visibleCut(const Canvas& canvas) {
    cairo_surface_t* s = canvas.surface();
    // Cairo may still hold drawing back; the flush makes the pixel memory current before it is
    // read directly.
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    int minX = canvas.width(), minY = canvas.height(), maxX = -1, maxY = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < canvas.width(); ++x) {
            // Alpha is the top byte of the 32-bit pixel word.
            if ((row[x] >> 24) == 0)
                continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0)
        return {};
    // Both maxima are inclusive, hence the + 1: visible columns 3 to 7 give a width of 5.
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

// The stride is in bytes and may exceed the row's pixels, so the offset is applied before the cast
// to 32-bit pixels.
const std::uint32_t* rowOf(const Canvas& canvas, int y) {
    cairo_surface_t* s = canvas.surface();
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s) +
                                                  y * cairo_image_surface_get_stride(s));
}

// The size goes into the starting value, so cuts with the same run of pixels but different shapes,
// such as 2x8 and 4x4, start apart. Equal hashes are only a hint; sameCut decides.
std::uint64_t hashCut(const Canvas& canvas, const Cut& cut) {
    std::uint64_t h = 1469598103934665603ull ^ std::uint64_t(cut.width) << 32 ^ std::uint64_t(cut.height);
    for (int y = 0; y < cut.height; ++y) {
        const std::uint32_t* row = rowOf(canvas, cut.top + y) + cut.left;
        for (int x = 0; x < cut.width; ++x)
            h = (h ^ row[x]) * 1099511628211ull;
    }
    return h;
}

// Compares size and pixels but not position, so the same picture drawn at different places in two
// frames counts as equal.
bool sameCut(const Canvas& a, const Cut& ca, const Canvas& b, const Cut& cb) {
    if (ca.width != cb.width || ca.height != cb.height)
        return false;
    for (int y = 0; y < ca.height; ++y)
        if (std::memcmp(rowOf(a, ca.top + y) + ca.left, rowOf(b, cb.top + y) + cb.left, std::size_t(ca.width) * 4))
            return false;
    return true;
}

// The text goes into double-quoted attributes, so an apostrophe can stay as it is. Working
// character by character keeps the ampersand of an inserted entity from being escaped again.
std::string escapeXml(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

} // namespace

// Pads to at least four digits: "run" and 7 give "run0007", while 12345 keeps all five digits. The
// padding makes names sort in frame order.
std::string frameName(const std::string& prefix, int index) {
    return fmt::format("{}{:04d}", prefix, index);
}

void Atlas::addFrames(const std::string& prefix, int count, int width, int height, const DrawFrame& draw,
                      bool pixelArt) {
    // A new canvas for each index, so nothing drawn for one frame carries over to the next.
    for (int i = 0; i < count; ++i) {
        Canvas canvas(width, height, pixelArt);
        draw(canvas.cr(), i);
        addFrame(frameName(prefix, i), std::move(canvas));
    }
}

void Atlas::addFrame(const std::string& name, Canvas canvas) {
    // Names are compared with the frames still waiting, not with those of an earlier pack().
    for (const Pending& p : pending_)
        if (p.name == name)
            throw std::logic_error("atlas frame added twice: " + name);
    pending_.push_back({name, std::move(canvas)});
}

void Atlas::pack(bool trim) {
    if (pending_.empty())
        throw std::logic_error("an atlas needs at least one frame");

    // Cut every frame and share the rectangle of frames whose pixels are identical.
    struct Unique {
        Cut cut;
        std::size_t source;  // pending index whose canvas holds the pixels
        int x = 0, y = 0;
    };
    std::vector<Unique> uniques;
    std::multimap<std::uint64_t, std::size_t> byHash;
    // Per frame, the shared rectangle and its own cut. They are kept apart because frames that
    // share pixels can still have different offsets.
    std::vector<std::size_t> uniqueOf(pending_.size());
    std::vector<Cut> cutOf(pending_.size());
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        const Canvas& canvas = pending_[i].canvas;
        Cut cut = trim ? visibleCut(canvas) : Cut{0, 0, canvas.width(), canvas.height()};
        const std::uint64_t hash = hashCut(canvas, cut);
        // One past the end means no match yet, and it is also the index a new entry will get.
        std::size_t found = uniques.size();
        for (auto [it, end] = byHash.equal_range(hash); it != end; ++it) {
            const Unique& u = uniques[it->second];
            if (sameCut(pending_[u.source].canvas, u.cut, canvas, cut)) {
                found = it->second;
                break;
            }
        }
        if (found == uniques.size()) {
            byHash.emplace(hash, found);
            uniques.push_back({cut, i});
        }
        uniqueOf[i] = found;
        cutOf[i] = cut;
    }

    // Shelf packing, tallest first, into a sheet about as wide as it is high.
    std::vector<std::size_t> order(uniques.size());
    std::iota(order.begin(), order.end(), 0);
    // With the tallest first, the first rectangle on a shelf sets its height and no later one
    // exceeds it. The stable sort keeps equal heights in the order they were added, so the same
    // input gives the same layout.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return uniques[a].cut.height > uniques[b].cut.height;
    });
    double area = 0;
    int widest = 0;
    for (const Unique& u : uniques) {
        area += double(u.cut.width + PADDING) * (u.cut.height + PADDING);
        widest = std::max(widest, u.cut.width + PADDING);
    }
    // The root of the padded area plus 15 percent for gaps. Four 30x30 cuts give 4 * 32 * 32 =
    // 4096, times 1.15 is 4710.4, so the width is 69. The widest cut overrides the maximum, so
    // every cut fits on an empty shelf.
    const int sheetWidth = std::max(widest, std::min(MAX_SHEET_WIDTH, int(std::ceil(std::sqrt(area * 1.15)))));
    int x = 0, y = 0, shelf = 0;
    for (std::size_t index : order) {
        Unique& u = uniques[index];
        // Padding after the last rectangle doesn't count. At width 69 the second 30x30 cut ends at
        // 62 and fits; the third would end at 94 and opens a shelf at y = 32.
        if (x + u.cut.width > sheetWidth) {
            x = 0;
            y += shelf + PADDING;
            shelf = 0;
        }
        u.x = x;
        u.y = y;
        x += u.cut.width + PADDING;
        shelf = std::max(shelf, u.cut.height);
    }
    int usedWidth = 0;
    for (const Unique& u : uniques)
        usedWidth = std::max(usedWidth, u.x + u.cut.width);

    // Sized to what was used, not to the planned width: the four 30x30 cuts need 62x62.
    sheet_.emplace(usedWidth, y + shelf);
    cairo_t* cr = sheet_->cr();
    // Copies color and alpha as they are instead of blending them with the sheet.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    for (const Unique& u : uniques) {
        // Shifts the whole canvas so that the cut's corner lands on its place: with left 5 and x
        // 32 the canvas starts at 27. The rectangle then limits the copy to the cut.
        cairo_set_source_surface(cr, pending_[u.source].canvas.surface(), u.x - u.cut.left, u.y - u.cut.top);
        cairo_rectangle(cr, u.x, u.y, u.cut.width, u.cut.height);
        cairo_fill(cr);
    }

    placed_.clear();
    // Runs over the frames as they were added, not as they were packed, so the descriptions keep
    // that order. The offsets are negative: a picture found 5 pixels from the left gets frameX -5,
    // and with the full canvas size a reader can restore the trimmed margin.
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        const Unique& u = uniques[uniqueOf[i]];
        placed_.push_back({pending_[i].name, u.x, u.y, u.cut.width, u.cut.height, -cutOf[i].left, -cutOf[i].top,
                           pending_[i].canvas.width(), pending_[i].canvas.height()});
    }
    // Has to wait until here, as the copying and the loop above still read the canvases.
    pending_.clear();
}

std::string Atlas::sparrowXml(const std::string& imagePath) const {
    std::string xml = fmt::format("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextureAtlas imagePath=\"{}\">\n",
                                  escapeXml(imagePath));
    for (const Placed& f : placed_)
        xml += fmt::format("  <SubTexture name=\"{}\" x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" frameX=\"{}\" "
                           "frameY=\"{}\" frameWidth=\"{}\" frameHeight=\"{}\"/>\n",
                           escapeXml(f.name), f.x, f.y, f.width, f.height, f.frameX, f.frameY, f.frameWidth,
                           f.frameHeight);
    xml += "</TextureAtlas>\n";
    return xml;
}

// Holds the name and sheet rectangle alone, without offsets or full frame sizes, so margins
// removed by trimming can't be restored from this format.
std::string Atlas::packerText() const {
    std::string text;
    for (const Placed& f : placed_)
        text += fmt::format("{} = {} {} {} {}\n", f.name, f.x, f.y, f.width, f.height);
    return text;
}

} // namespace assetgen
