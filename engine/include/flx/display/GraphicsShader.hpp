#pragma once

#include <optional>
#include <string>
#include <vector>

namespace flx {

// One input of a shader program: an array of values (one per element of the GLSL type), unset
// until something assigns it.
template <typename T>
struct ShaderParameter {
    std::optional<std::vector<T>> value;
};

// A sprite shader: the texts of its two programs, and its parameters, which a subclass declares
// as ShaderParameter members named after their uniforms. There is no GPU path: a shader is data,
// and no sprite or camera draws through one.
class GraphicsShader {
public:
    // What every sprite fragment program starts with: the texture-coordinate and colour
    // varyings, the sampler `bitmap` and applyColorTransform.
    static const std::string fragmentHeader;
    // The vertex program every sprite shader runs.
    static const std::string vertexProgram;

    // fragmentBody follows the header.
    explicit GraphicsShader(const std::string& fragmentBody);
    virtual ~GraphicsShader() = default;

    const std::string& glFragmentSource() const { return fragmentSource_; }
    const std::string& glVertexSource() const { return vertexProgram; }

private:
    std::string fragmentSource_;
};

}  // namespace flx
