#pragma once

#include "flx/display/GraphicsShader.hpp"

// Moves each sampled point along a sine wave; which way and how is set by its parameters.
class WiggleShader : public flx::GraphicsShader {
public:
    WiggleShader();

    flx::ShaderParameter<double> uTime;
    // The position of a WiggleEffectType.
    flx::ShaderParameter<int> effectType;
    flx::ShaderParameter<double> uSpeed;
    flx::ShaderParameter<double> uFrequency;
    flx::ShaderParameter<double> uWaveAmplitude;
};
