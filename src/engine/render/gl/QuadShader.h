#pragma once

#include <GLES3/gl3.h>

#include <compare>
#include <filesystem>
#include <string>
#include <unordered_map>

namespace velmora {

/// The parts of the shader that a draw call needs; the rest is compiled out.
struct ShaderFeatures {
    int textures = 0; ///< None, one, or all the slots of a batch.
    bool boxes = false;
    bool wedges = false;
    bool shapedClips = false;
    bool effects = false;

    auto operator<=>(const ShaderFeatures&) const = default;
};

/// One variant of the program that draws every quad: pictures, glyphs, boxes and shadows.
class QuadShader {
public:
    /// Texture units after those of a batch's slots.
    static constexpr int kStencilUnit = 8, kMaskUnit = 9, kAddUnit = 10;

    /// With a folder, the driver's binary of it is kept there (`LinkProgram`).
    QuadShader(const ShaderFeatures& features, const std::filesystem::path& folder);
    ~QuadShader();
    QuadShader(const QuadShader&) = delete;
    QuadShader& operator=(const QuadShader&) = delete;

    void Use() const;
    GLint Uniform(const std::string& name);

private:
    GLuint program;
    std::unordered_map<std::string, GLint> locations;
};

} // namespace velmora
