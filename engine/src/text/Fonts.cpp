/*
 * Finds font faces among the fonts compiled into the program. Registering ties a family name to an
 * embedded font's path, and a lookup accepts either the family or the path, standing in the
 * default font when neither is known.
 */
#include "flx/text/Fonts.hpp"

#include "flx/platform/Trace.hpp"
#include "flx/text/EmbeddedFonts.hpp"

#include <map>

namespace flx {

namespace {

std::map<std::string, Ref<const FontFace>>& families() {
    static std::map<std::string, Ref<const FontFace>> registered;
    return registered;
}

const EmbeddedFont* embedded(const std::string& path) {
    for (const EmbeddedFont& font : embeddedFonts()) {
        if (path == font.path) return &font;
    }
    return nullptr;
}

Ref<const FontFace> makeFace(const std::string& family, const std::string& path) {
    const EmbeddedFont* font = embedded(path);
    if (!font) return nullptr;
    return make<const FontFace>(FontFace{family, path, font->data, font->size});
}

}  // namespace

bool Fonts::registerFont(const std::string& family, const std::string& path) {
    Ref<const FontFace> face = makeFace(family, path);
    if (!face) {
        FLX_TRACE("no font {} is compiled in: \"{}\" is not registered", path, family);
        return false;
    }
    // Registering a family again replaces its face for later lookups; a failed registration leaves
    // the earlier one in place.
    families()[family] = std::move(face);
    return true;
}

// Built once, on the first call, and null if the default path is not among the embedded fonts.
Ref<const FontFace> Fonts::defaultFont() {
    static const Ref<const FontFace> face = makeFace(DEFAULT_FAMILY, DEFAULT_PATH);
    return face;
}

Ref<const FontFace> Fonts::find(const std::string& familyOrPath) {
    if (familyOrPath.empty() || familyOrPath == DEFAULT_FAMILY || familyOrPath == DEFAULT_PATH) return defaultFont();
    auto& registered = families();
    if (auto it = registered.find(familyOrPath); it != registered.end()) return it->second;
    // Paths are searched in order of family name, so of two families sharing a path the
    // alphabetically first is returned.
    for (const auto& [family, face] : registered) {
        if (face->path == familyOrPath) return face;
    }
    FLX_TRACE("font \"{}\" is not registered: the default font stands in", familyOrPath);
    return defaultFont();
}

}  // namespace flx
