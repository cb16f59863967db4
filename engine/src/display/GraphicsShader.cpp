/*
 * Supplies the GLSL shared by sprite shaders: a vertex program that hands per-vertex alpha and
 * tint on, and a header put before each custom fragment body. The varyings in both must match in
 * name and type, or the program will not link.
 */
#include "flx/display/GraphicsShader.hpp"

namespace flx {

// Tint works on straight colour, so alpha is divided out and multiplied back: red 0.25 at alpha
// 0.5 is tinted as 0.5. Fully clear texels return early to avoid dividing by zero.
const std::string GraphicsShader::fragmentHeader = R"glsl(#ifdef GL_ES
precision mediump float;
#endif

varying vec2 vTexCoord;
varying float vAlpha;
varying vec4 vColorMultiplier;
varying vec4 vColorOffset;

uniform sampler2D bitmap;
uniform bool hasColorTransform;

// The sprite's alpha and tint on a sampled colour (premultiplied alpha).
vec4 applyColorTransform(vec4 color) {
    if (color.a == 0.0) return vec4(0.0);
    if (!hasColorTransform) return color * vAlpha;
    color = vec4(color.rgb / color.a, color.a);
    color = clamp(color * vColorMultiplier + vColorOffset / 255.0, 0.0, 1.0);
    return vec4(color.rgb * color.a, color.a) * vAlpha;
}
)glsl";

const std::string GraphicsShader::vertexProgram = R"glsl(attribute vec4 aPosition;
attribute vec2 aTexCoord;
attribute float aAlpha;
attribute vec4 aColorMultiplier;
attribute vec4 aColorOffset;

uniform mat4 uMatrix;

varying vec2 vTexCoord;
varying float vAlpha;
varying vec4 vColorMultiplier;
varying vec4 vColorOffset;

void main() {
    vTexCoord = aTexCoord;
    vAlpha = aAlpha;
    vColorMultiplier = aColorMultiplier;
    vColorOffset = aColorOffset;
    gl_Position = uMatrix * aPosition;
}
)glsl";

GraphicsShader::GraphicsShader(const std::string& fragmentBody) : fragmentSource_(fragmentHeader + fragmentBody) {}

}  // namespace flx
