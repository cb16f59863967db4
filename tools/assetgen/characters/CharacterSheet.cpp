/*
 * Renders a character's animations into an atlas of equally sized frames and hands it to the
 * output as Sparrow or packer. Each animation's offset is first turned into an anchor, and its
 * drawings are painted there. Every distinct drawing is checked at the borders before use, so a
 * failure throws before anything is written.
 */
#include "characters/CharacterSheet.hpp"

#include "Output.hpp"

#include <cmath>
#include <map>
#include <stdexcept>

namespace assetgen::cast {

namespace {

// The edge of the canvas that something is drawn on, or null.
const char* edgeTouched(const Canvas& canvas) {
    // The top byte of a pixel is its alpha, so even a faint antialiased edge counts.
    const int w = canvas.width(), h = canvas.height();
    for (int x = 0; x < w; ++x) {
        if (canvas.pixel(x, 0) >> 24)
            return "top";
        if (canvas.pixel(x, h - 1) >> 24)
            return "bottom";
    }
    for (int y = 0; y < h; ++y) {
        if (canvas.pixel(0, y) >> 24)
            return "left";
        if (canvas.pixel(w - 1, y) >> 24)
            return "right";
    }
    return nullptr;
}

} // namespace

flx::Point anchorOf(const SheetSpec& spec, flx::Point offset) {
    // An offset 30 beyond the reference at scale 1.5 moves the anchor 20 pixels right, or left
    // when mirrored.
    const double dx = (offset.x - spec.reference.x) / spec.scale;
    const double dy = (offset.y - spec.reference.y) / spec.scale;
    // Whole pixels, so that pixel art enlarged at the anchor keeps square blocks.
    return {std::round(spec.anchor.x + (spec.mirrored ? -dx : dx)), std::round(spec.anchor.y + dy)};
}

Atlas buildSheet(const SheetSpec& spec, const std::vector<AnimSpec>& anims) {
    Atlas atlas;
    for (const AnimSpec& anim : anims) {
        const flx::Point a = anchorOf(spec, anim.offset);
        // Finished drawings by number, kept for this animation only, since another one may use the
        // same numbers for different pictures.
        std::map<int, Canvas> drawn;
        for (int i = 0; i < anim.frames; ++i) {
            const int d = anim.drawingOf ? anim.drawingOf(i) : i;
            auto it = drawn.find(d);
            if (it == drawn.end()) {
                Canvas canvas(spec.width, spec.height, spec.pixelArt);
                cairo_save(canvas.cr());
                cairo_translate(canvas.cr(), a.x, a.y);
                anim.draw(canvas.cr(), d);
                cairo_restore(canvas.cr());
                if (const char* edge = edgeTouched(canvas))
                    throw std::runtime_error("\"" + anim.prefix + "\" drawing " + std::to_string(d) + " is cut by the " +
                                             edge + " edge of its frame");
                it = drawn.emplace(d, std::move(canvas)).first;
            }
            // The atlas takes over the canvas it is given, so each frame gets a copy and the
            // cached drawing remains for later frames.
            Canvas copy(spec.width, spec.height, spec.pixelArt);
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
