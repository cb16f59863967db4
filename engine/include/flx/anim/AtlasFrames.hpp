#pragma once

#include "flx/core/Ref.hpp"
#include "flx/render/Graphic.hpp"
#include "flx/util/Point.hpp"
#include "flx/util/Rect.hpp"

#include <string>
#include <vector>

namespace flx {

// One frame of a sheet. region is where it lies in the image; a rotated frame is stored turned
// 90 degrees clockwise, so its region is sourced height by width. offset places the region inside
// the untrimmed source size.
struct Frame {
    std::string name;
    Rect region;
    bool rotated = false;
    Point offset;
    double sourceWidth = 0;
    double sourceHeight = 0;

    // Size of the region as shown (unrotated).
    double shownWidth() const { return rotated ? region.height : region.width; }
    double shownHeight() const { return rotated ? region.width : region.height; }
};

// The frames of one image, in file order. Readers never fail: a file that is missing or
// malformed gives a trace line naming it and an empty list (an empty list shows nothing).
class AtlasFrames {
public:
    AtlasFrames(Ref<Graphic> graphic, std::string source);

    const Ref<Graphic>& graphic() const { return graphic_; }
    // The description file the frames came from (or the image, for grids and single frames).
    const std::string& source() const { return source_; }
    std::vector<Frame> frames;

    // Index of the first frame of that name, or -1. Names compare case-sensitively.
    int indexOf(const std::string& name) const;

    // Both readers cache per (image, description) pair.
    static Ref<AtlasFrames> fromSparrow(const std::string& imagePath, const std::string& xmlPath);
    static Ref<AtlasFrames> fromPacker(const std::string& imagePath, const std::string& textPath);
    // Cells left to right, then top to bottom; a size of 0 takes the image's.
    static Ref<AtlasFrames> fromGrid(const Ref<Graphic>& graphic, int frameWidth, int frameHeight);
    static Ref<AtlasFrames> single(const Ref<Graphic>& graphic);

    static void clearCache();

private:
    // Keeps frames that lie inside the image; traces the others.
    void addChecked(Frame frame);

    Ref<Graphic> graphic_;
    std::string source_;
};

}  // namespace flx
