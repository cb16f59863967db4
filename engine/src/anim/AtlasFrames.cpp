/*
 * Turns a sprite sheet into a list of named frames, read from a Sparrow XML file, a Packer text
 * file or a plain grid. The two file readers fetch the graphic first, then look in a shared cache
 * keyed by image and description path, and parse on a miss. Frames from all three sources pass
 * through addChecked, which rejects regions outside the image. Bad entries are traced and skipped,
 * so a caller gets an atlas with fewer frames, possibly none, rather than an error.
 */
#include "flx/anim/AtlasFrames.hpp"

#include "flx/assets/Assets.hpp"

#include "flx/platform/Trace.hpp"
#include "flx/render/GraphicsCache.hpp"

#include <pugixml.hpp>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace flx {

namespace {

// Weak: a sheet is parsed once while any sprite shows it, and its memory goes with the last one.
std::map<std::pair<std::string, std::string>, WeakRef<AtlasFrames>>& cache() {
    static std::map<std::pair<std::string, std::string>, WeakRef<AtlasFrames>> map;
    return map;
}

// A list whose image was dropped from the graphics cache and decoded anew is read again.
Ref<AtlasFrames> cached(const std::string& image, const std::string& description, const Ref<Graphic>& graphic) {
    auto it = cache().find({image, description});
    if (it == cache().end()) return nullptr;
    // The entry can outlive its atlas, in which case lock gives null and the sheet counts as not
    // cached.
    Ref<AtlasFrames> atlas = it->second.lock();
    return atlas && atlas->graphic() == graphic ? atlas : nullptr;
}

// Leaves out untouched on failure, so a caller's default survives a missing, unreadable or
// non-finite attribute.
bool readNumber(const pugi::xml_node& node, const char* name, double& out) {
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return false;
    std::istringstream in(attribute.value());
    double value;
    if (!(in >> value) || !std::isfinite(value)) return false;
    out = value;
    return true;
}

}  // namespace

AtlasFrames::AtlasFrames(Ref<Graphic> graphic, std::string source)
    : graphic_(std::move(graphic)), source_(std::move(source)) {}

// Searches linearly, so the first of several frames with the same name wins; -1 means there is
// none.
int AtlasFrames::indexOf(const std::string& name) const {
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (frames[i].name == name) return int(i);
    }
    return -1;
}

void AtlasFrames::addChecked(Frame frame) {
    const Rect& r = frame.region;
    bool inside = r.width > 0 && r.height > 0 && r.x >= 0 && r.y >= 0 && r.right() <= graphic_->width() &&
                  r.bottom() <= graphic_->height();
    // A placeholder image says nothing about the sheet's size: keep the frames as written.
    if (!inside && !graphic_->placeholder) {
        FLX_TRACE("frame \"{}\" of {} lies outside its image", frame.name, source_);
        return;
    }
    // A size of 0 means the sheet gave no untrimmed size, so the frame counts as untrimmed and
    // takes its shown size.
    if (frame.sourceWidth <= 0) frame.sourceWidth = frame.shownWidth();
    if (frame.sourceHeight <= 0) frame.sourceHeight = frame.shownHeight();
    frames.push_back(std::move(frame));
}

Ref<AtlasFrames> AtlasFrames::fromSparrow(const std::string& imagePath, const std::string& xmlPath) {
    Ref<Graphic> graphic = GraphicsCache::get(imagePath);
    if (auto hit = cached(imagePath, xmlPath, graphic)) return hit;
    auto atlas = make<AtlasFrames>(graphic, xmlPath);
    pugi::xml_document doc;
    auto file = Assets::filePath(xmlPath);
    pugi::xml_parse_result parsed = doc.load_file(file.value_or("").c_str());
    pugi::xml_node root = doc.child("TextureAtlas");
    if (!parsed) {
        FLX_TRACE("could not read atlas {}: {}", xmlPath, parsed.description());
    } else if (!root) {
        FLX_TRACE("could not read atlas {}: no TextureAtlas element", xmlPath);
    } else {
        for (pugi::xml_node node : root.children("SubTexture")) {
            Frame frame;
            frame.name = node.attribute("name").value();
            if (!readNumber(node, "x", frame.region.x) || !readNumber(node, "y", frame.region.y) ||
                !readNumber(node, "width", frame.region.width) || !readNumber(node, "height", frame.region.height)) {
                FLX_TRACE("frame \"{}\" of {} lacks its position or size", frame.name, xmlPath);
                continue;
            }
            frame.rotated = std::string_view(node.attribute("rotated").value()) == "true";
            double frameX = 0, frameY = 0;
            // The chain stops at the first value that is missing, so the trim data counts when all
            // four are present.
            if (readNumber(node, "frameX", frameX) && readNumber(node, "frameY", frameY) &&
                readNumber(node, "frameWidth", frame.sourceWidth) && readNumber(node, "frameHeight", frame.sourceHeight)) {
                // Sparrow writes the trimmed margin as a negative frameX: frameX="-5" means 5
                // pixels were cut on the left, giving an offset of 5.
                frame.offset = {-frameX, -frameY};
            } else {
                // frameWidth may already have been stored when frameHeight fails, so both are
                // cleared for addChecked to fill in.
                frame.sourceWidth = frame.sourceHeight = 0;
            }
            atlas->addChecked(std::move(frame));
        }
    }
    // An atlas that could not be read is stored too, so while someone holds it the file is not
    // tried again.
    cache()[{imagePath, xmlPath}] = atlas;
    return atlas;
}

Ref<AtlasFrames> AtlasFrames::fromPacker(const std::string& imagePath, const std::string& textPath) {
    Ref<Graphic> graphic = GraphicsCache::get(imagePath);
    if (auto hit = cached(imagePath, textPath, graphic)) return hit;
    auto atlas = make<AtlasFrames>(graphic, textPath);
    std::ifstream in(Assets::filePath(textPath).value_or(""));
    if (!in) {
        FLX_TRACE("could not read atlas {}", textPath);
    } else {
        std::string line;
        while (std::getline(in, line)) {
            // getline leaves the carriage return of a Windows line ending in place.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.find_first_not_of(" \t") == std::string::npos) continue;
            auto equals = line.find('=');
            Frame frame;
            // A line such as "walk_0 = 0 32 16 24" gives the name "walk_0" and a 16 by 24 region
            // at (0, 32). Without an equals sign the stream is empty, so the read below fails and
            // the line is skipped.
            std::istringstream numbers(equals == std::string::npos ? "" : line.substr(equals + 1));
            if (equals != std::string::npos) {
                std::string name = line.substr(0, equals);
                auto end = name.find_last_not_of(" \t");
                auto start = name.find_first_not_of(" \t");
                frame.name = start == std::string::npos ? "" : name.substr(start, end - start + 1);
            }
            if (!(numbers >> frame.region.x >> frame.region.y >> frame.region.width >> frame.region.height)) {
                FLX_TRACE("could not read the line \"{}\" of atlas {}", line, textPath);
                continue;
            }
            atlas->addChecked(std::move(frame));
        }
    }
    cache()[{imagePath, textPath}] = atlas;
    return atlas;
}

// Cuts the image into equal cells, left to right and then down. A frame size of 0 or less stands
// for the whole image side, which is how single gets its one frame. The result is not cached.
Ref<AtlasFrames> AtlasFrames::fromGrid(const Ref<Graphic>& graphic, int frameWidth, int frameHeight) {
    auto atlas = make<AtlasFrames>(graphic, graphic->key());
    int w = frameWidth > 0 ? frameWidth : graphic->width();
    int h = frameHeight > 0 ? frameHeight : graphic->height();
    if (w <= 0 || h <= 0) return atlas;
    // Integer division drops a partial cell: an image 100 wide with frames of 32 has 3 columns,
    // and the last 4 pixels are unused.
    int columns = graphic->width() / w;
    int rows = graphic->height() / h;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            Frame frame;
            // With 3 columns, row 1 and column 2 give the name "5".
            frame.name = std::to_string(row * columns + column);
            frame.region = {double(column * w), double(row * h), double(w), double(h)};
            atlas->addChecked(std::move(frame));
        }
    }
    return atlas;
}

Ref<AtlasFrames> AtlasFrames::single(const Ref<Graphic>& graphic) { return fromGrid(graphic, 0, 0); }

// Atlases still held by sprites live on; the next request for their sheet parses it again.
void AtlasFrames::clearCache() { cache().clear(); }

}  // namespace flx
