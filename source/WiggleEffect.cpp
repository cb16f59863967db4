/*
 * Keeps each wave setting twice, in a field for the getters and in a one-element vector for the
 * shader, and writes both in the same setter.
 */
#include "WiggleEffect.hpp"

WiggleEffect::WiggleEffect() : shader(flx::make<WiggleShader>()) { shader->uTime.value = std::vector<double>{0}; }

WiggleEffectType WiggleEffect::set_effectType(WiggleEffectType value) {
    effectType_ = value;
    // A value that names no kind is sent as -1, which matches no branch in the shader.
    shader->effectType.value = std::vector<int>{wiggleEffectTypeIndex(value)};
    return value;
}

double WiggleEffect::set_waveSpeed(double value) {
    waveSpeed_ = value;
    shader->uSpeed.value = std::vector<double>{value};
    return value;
}

double WiggleEffect::set_waveFrequency(double value) {
    waveFrequency_ = value;
    shader->uFrequency.value = std::vector<double>{value};
    return value;
}

double WiggleEffect::set_waveAmplitude(double value) {
    waveAmplitude_ = value;
    shader->uWaveAmplitude.value = std::vector<double>{value};
    return value;
}

void WiggleEffect::update(double elapsed) {
    std::optional<std::vector<double>>& value = shader->uTime.value;
    // A cleared or emptied time starts again from 0, so time[0] below exists.
    if (!value) value.emplace();
    std::vector<double>& time = *value;
    if (time.empty()) time.push_back(0);
    time[0] += elapsed;
}
