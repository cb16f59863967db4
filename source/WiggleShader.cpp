/*
 * Supplies the fragment code that samples the picture at a point displaced by sineWave. The phase
 * is uTime * uSpeed, so time 2 at speed 3 shifts the wave by 6 radians. DREAMY slides rows
 * sideways and WAVY moves columns up and down; the two heat waves displace a point along the axis
 * their sine is read from, and FLAG mixes both axes. With amplitude 0 the point stays where it
 * was.
 */
#include "WiggleShader.hpp"

namespace {

// The kinds keep the numbers of WiggleEffectType. The colour is sampled as it is: the sprite's
// alpha and tint are not applied.
const char* const FRAGMENT_BODY = R"glsl(
// tx: a spare horizontal offset, never set.
uniform float uTime;

const int EFFECT_TYPE_DREAMY = 0;
const int EFFECT_TYPE_WAVY = 1;
const int EFFECT_TYPE_HEAT_WAVE_HORIZONTAL = 2;
const int EFFECT_TYPE_HEAT_WAVE_VERTICAL = 3;
const int EFFECT_TYPE_FLAG = 4;

uniform int effectType;
uniform float uSpeed;
uniform float uFrequency;
uniform float uWaveAmplitude;

vec2 sineWave(vec2 pt) {
    float x = 0.0;
    float y = 0.0;
    float t = uTime * uSpeed;
    if (effectType == EFFECT_TYPE_DREAMY) {
        pt.x += sin(pt.y * uFrequency + t) * uWaveAmplitude;
    } else if (effectType == EFFECT_TYPE_WAVY) {
        pt.y += sin(pt.x * uFrequency + t) * uWaveAmplitude;
    } else if (effectType == EFFECT_TYPE_HEAT_WAVE_HORIZONTAL) {
        x = sin(pt.x * uFrequency + t) * uWaveAmplitude;
    } else if (effectType == EFFECT_TYPE_HEAT_WAVE_VERTICAL) {
        y = sin(pt.y * uFrequency + t) * uWaveAmplitude;
    } else if (effectType == EFFECT_TYPE_FLAG) {
        y = sin(pt.y * uFrequency + 10.0 * pt.x + t) * uWaveAmplitude;
        x = sin(pt.x * uFrequency + 5.0 * pt.y + t) * uWaveAmplitude;
    }
    return vec2(pt.x + x, pt.y + y);
}

void main() {
    gl_FragColor = texture2D(bitmap, sineWave(vTexCoord));
}
)glsl";

}  // namespace

WiggleShader::WiggleShader() : GraphicsShader(FRAGMENT_BODY) {}
