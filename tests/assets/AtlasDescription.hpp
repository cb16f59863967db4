#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// A generated atlas description (Sparrow XML or packer text) read back for the checks.
struct AtlasFrame {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;        // rectangle on the sheet
    int frameX = 0, frameY = 0;                     // minus the cut's place in the untrimmed frame
    int frameWidth = 0, frameHeight = 0;            // untrimmed size
};

struct AtlasDescription {
    std::string imagePath;  // Sparrow only
    std::vector<AtlasFrame> frames;

    // Null when the text is not a well-formed description.
    static std::optional<AtlasDescription> sparrow(const std::string& xml);
    static std::optional<AtlasDescription> packer(const std::string& text);

    // The frames an index-based animation finds: name = prefix + digits, keyed by their number.
    std::map<int, const AtlasFrame*> indexed(const std::string& prefix) const;
    // The frames a prefix-based animation takes: every name that begins with the prefix.
    std::vector<const AtlasFrame*> byPrefix(const std::string& prefix) const;
    const AtlasFrame* named(const std::string& name) const;
};
