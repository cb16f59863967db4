#pragma once

#include "WiggleEffectType.hpp"
#include "WiggleShader.hpp"

#include "flx/core/Ref.hpp"

// Drives a wiggle shader: its time, and the kind, speed, frequency and amplitude of its waves.
// The fields start with their values here but reach the shader only through the setters; the
// constructor gives the shader only its time, 0.
class WiggleEffect {
public:
    WiggleEffect();

    flx::Ref<WiggleShader> shader;

    WiggleEffectType effectType() const { return effectType_; }
    double waveSpeed() const { return waveSpeed_; }
    double waveFrequency() const { return waveFrequency_; }
    double waveAmplitude() const { return waveAmplitude_; }

    // Each stores the value, hands it to the shader and returns it.
    WiggleEffectType set_effectType(WiggleEffectType value);
    double set_waveSpeed(double value);
    double set_waveFrequency(double value);
    double set_waveAmplitude(double value);

    // The shader's time grows by elapsed.
    void update(double elapsed);

private:
    WiggleEffectType effectType_ = WiggleEffectType::DREAMY;
    double waveSpeed_ = 0;
    double waveFrequency_ = 0;
    double waveAmplitude_ = 0;
};
