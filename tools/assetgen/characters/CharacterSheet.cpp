#include "characters/CharacterSheet.hpp"

#include "Output.hpp"

#include <algorithm>
#include <cmath>
#include <map>

namespace assetgen::cast {

namespace {

flx::Point shiftOf(const SheetSpec& spec, flx::Point offset) {
    const double dx = (offset.x - spec.reference.x) / spec.scale;
    const double dy = (offset.y - spec.reference.y) / spec.scale;
    return {spec.mirrored ? -dx : dx, dy};
}

struct Frame {
    int width, height;
    flx::Point origin;  // a0
};

Frame frameOf(const SheetSpec& spec, const std::vector<AnimSpec>& anims) {
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const AnimSpec& a : anims) {
        const flx::Point s = shiftOf(spec, a.offset);
        minX = std::min(minX, s.x);
        maxX = std::max(maxX, s.x);
        minY = std::min(minY, s.y);
        maxY = std::max(maxY, s.y);
    }
    const double ox = std::ceil(spec.left - minX);
    const double oy = std::ceil(spec.up - minY);
    return {int(std::ceil(ox + maxX + spec.right)), int(std::ceil(oy + maxY + spec.down)), {ox, oy}};
}

} // namespace

flx::Point anchorOf(const SheetSpec& spec, const std::vector<AnimSpec>& anims, flx::Point offset) {
    const Frame frame = frameOf(spec, anims);
    const flx::Point s = shiftOf(spec, offset);
    // Whole pixels, so that pixel art enlarged at the anchor keeps square blocks.
    return {std::round(frame.origin.x + s.x), std::round(frame.origin.y + s.y)};
}

Atlas buildSheet(const SheetSpec& spec, const std::vector<AnimSpec>& anims) {
    const Frame frame = frameOf(spec, anims);
    Atlas atlas;
    for (const AnimSpec& anim : anims) {
        const flx::Point a = anchorOf(spec, anims, anim.offset);
        std::map<int, Canvas> drawn;
        for (int i = 0; i < anim.frames; ++i) {
            const int d = anim.drawingOf ? anim.drawingOf(i) : i;
            auto it = drawn.find(d);
            if (it == drawn.end()) {
                Canvas canvas(frame.width, frame.height, spec.pixelArt);
                cairo_save(canvas.cr());
                cairo_translate(canvas.cr(), a.x, a.y);
                anim.draw(canvas.cr(), d);
                cairo_restore(canvas.cr());
                it = drawn.emplace(d, std::move(canvas)).first;
            }
            Canvas copy(frame.width, frame.height, spec.pixelArt);
            cairo_set_source_surface(copy.cr(), it->second.surface(), 0, 0);
            cairo_paint(copy.cr());
            atlas.addFrame(frameName(anim.prefix, i), std::move(copy));
        }
    }
    return atlas;
}

void writeSheet(Output& out, const std::string& library, const std::string& key, const SheetSpec& spec,
                const std::vector<AnimSpec>& anims, bool packer) {
    Atlas atlas = buildSheet(spec, anims);
    if (packer)
        out.packer(library, key, atlas);
    else
        out.sparrow(library, key, atlas);
}

} // namespace assetgen::cast
