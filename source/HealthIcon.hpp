#pragma once

#include "flx/core/Ref.hpp"
#include "flx/display/Sprite.hpp"

#include <string>
#include <vector>

// A character's pair of faces (normal, losing) from one of the two icon sheets, shown at the ends
// of the health bar and beside the freeplay rows. The face is chosen by setting the current
// animation's frame. A key with no icon shows cell 0 of the main sheet.
class HealthIcon : public flx::Sprite {
public:
    explicit HealthIcon(const std::string& character = "bf", bool isPlayer = false);

    // Followed when set: the icon sits 10 px right of it and 30 px above its top.
    flx::Ref<flx::Sprite> sprTracker;

    void update(double elapsed) override;

    struct IconCells {
        std::string key;
        std::vector<int> cells;
    };
    // The keys drawn on the week-8 sheet, and the main sheet's keys in the order they are added.
    static const std::vector<IconCells>& extraSheet();
    static const std::vector<IconCells>& mainSheet();
};
