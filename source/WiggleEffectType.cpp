/*
 * Converts wave kinds to text and back through one name table, whose order must match the enum
 * because a table position is cast straight to a kind.
 */
#include "WiggleEffectType.hpp"

#include <array>

namespace {

constexpr std::array<std::string_view, 5> NAMES{"DREAMY", "WAVY", "HEAT_WAVE_HORIZONTAL", "HEAT_WAVE_VERTICAL",
                                                "FLAG"};

}  // namespace

std::string toString(WiggleEffectType type) {
    const int index = wiggleEffectTypeIndex(type);
    // An unnamed value such as 7 gives "WiggleEffectType.7".
    return "WiggleEffectType." + (index < 0 ? std::to_string(int(type)) : std::string(NAMES[std::size_t(index)]));
}

// Expects the bare name in exact case.
std::optional<WiggleEffectType> wiggleEffectTypeNamed(std::string_view name) {
    for (std::size_t i = 0; i < NAMES.size(); ++i) {
        if (NAMES[i] == name) return WiggleEffectType(i);
    }
    return std::nullopt;
}

int wiggleEffectTypeIndex(WiggleEffectType type) {
    const int index = int(type);
    return index >= 0 && index < int(NAMES.size()) ? index : -1;
}
