/*
 * Reads Sparrow XML and packer text into the same list of frames and looks frames up by name. The
 * lookups return pointers into that list, so the atlas must outlive them and its frames must not
 * change meanwhile.
 */
#include "AtlasDescription.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <sstream>

std::optional<AtlasDescription> AtlasDescription::sparrow(const std::string& xml) {
    pugi::xml_document doc;
    if (!doc.load_string(xml.c_str()))
        return std::nullopt;
    const pugi::xml_node root = doc.child("TextureAtlas");
    if (!root)
        return std::nullopt;
    AtlasDescription atlas;
    atlas.imagePath = root.attribute("imagePath").as_string();
    for (const pugi::xml_node sub : root.children("SubTexture")) {
        AtlasFrame f;
        f.name = sub.attribute("name").as_string();
        f.x = sub.attribute("x").as_int();
        f.y = sub.attribute("y").as_int();
        f.width = sub.attribute("width").as_int();
        f.height = sub.attribute("height").as_int();
        f.frameX = sub.attribute("frameX").as_int();
        f.frameY = sub.attribute("frameY").as_int();
        // A frame without this attribute was not trimmed, so its untrimmed size is the size of its
        // cut.
        f.frameWidth = sub.attribute("frameWidth").as_int(f.width);
        f.frameHeight = sub.attribute("frameHeight").as_int(f.height);
        atlas.frames.push_back(f);
    }
    return atlas;
}

std::optional<AtlasDescription> AtlasDescription::packer(const std::string& text) {
    AtlasDescription atlas;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty())
            continue;
        // The last separator counts, so a name may itself contain " = ": "a = b = 1 2 3 4" is the
        // frame "a = b".
        const auto eq = line.rfind(" = ");
        if (eq == std::string::npos)
            return std::nullopt;
        AtlasFrame f;
        f.name = line.substr(0, eq);
        std::istringstream numbers(line.substr(eq + 3));
        if (!(numbers >> f.x >> f.y >> f.width >> f.height))
            return std::nullopt;
        f.frameWidth = f.width;
        f.frameHeight = f.height;
        atlas.frames.push_back(f);
    }
    return atlas;
}

std::map<int, const AtlasFrame*> AtlasDescription::indexed(const std::string& prefix) const {
    std::map<int, const AtlasFrame*> found;
    for (const AtlasFrame& f : frames) {
        // A name equal to the prefix is dropped here, since all_of accepts an empty rest and stoi
        // would throw on it.
        if (f.name.size() <= prefix.size() || f.name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string rest = f.name.substr(prefix.size());
        // Leading zeros vanish in the key: "idle0007" with prefix "idle" is 7. If two names give
        // the same number, the first in the file stays.
        if (std::all_of(rest.begin(), rest.end(), [](unsigned char c) { return std::isdigit(c); }))
            found.emplace(std::stoi(rest), &f);
    }
    return found;
}

std::vector<const AtlasFrame*> AtlasDescription::byPrefix(const std::string& prefix) const {
    // Frames keep the order of the file.
    std::vector<const AtlasFrame*> found;
    for (const AtlasFrame& f : frames)
        if (f.name.compare(0, prefix.size(), prefix) == 0)
            found.push_back(&f);
    return found;
}

const AtlasFrame* AtlasDescription::named(const std::string& name) const {
    for (const AtlasFrame& f : frames)
        if (f.name == name)
            return &f;
    return nullptr;
}
