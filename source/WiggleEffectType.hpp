#pragma once

#include <optional>
#include <string>
#include <string_view>

// The distortions of the wiggle shader. A kind's position here is the number the shader knows it
// by.
enum class WiggleEffectType {
    DREAMY,
    WAVY,
    HEAT_WAVE_HORIZONTAL,
    HEAT_WAVE_VERTICAL,
    FLAG,
};

// "WiggleEffectType." and the kind's name.
std::string toString(WiggleEffectType type);
std::optional<WiggleEffectType> wiggleEffectTypeNamed(std::string_view name);
// The kind's position in the declaration, or -1 for a value that names no kind.
int wiggleEffectTypeIndex(WiggleEffectType type);
