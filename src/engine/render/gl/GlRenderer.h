#pragma once

#include <map>
#include <optional>

#include "engine/render/DrawList.h"
#include "engine/render/gl/GlSheet.h"
#include "engine/render/gl/GlTextures.h"
#include "engine/render/gl/QuadShader.h"

namespace velmora {

/// Which part of the canvas is drawn, and how large.
struct View {
    Rect canvasRect{};
    int width = 0;
    int height = 0;
    Color background = Color::Clear();
    /// For materials that move.
    double seconds = 0;
};

/// Draws lists of quads with OpenGL ES 3. Its context must be current for as long as it lives.
class GlRenderer {
public:
    /// Whether the processor stands in for a graphics card. Throws without a context.
    static bool IsSoftware();

    explicit GlRenderer(bool isSoftware = IsSoftware());
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;
    ~GlRenderer();

    /// Keeps the driver's binaries of its shaders there, for the next start.
    void KeepShadersIn(std::filesystem::path folder) { shaderFolder = std::move(folder); }

    void Draw(const DrawList& list, const View& view);
    /// Deletes the copies of the textures that have gone, and has a software renderer give back their memory.
    void GiveBackUnused();
    Bitmap DrawToBitmap(const DrawList& list, const View& view);

private:
    /// From the batch `first` on, leaving out its first quads, which the clear has painted or which lie under it.
    void DrawBatches(const DrawList& list, const View& view, size_t first, size_t skipped);
    void DrawBatch(const DrawList& list, const Batch& batch, const View& view, size_t skipped);
    void Prepare(const ShaderFeatures& features, const Batch& batch, const View& view);
    void SetEffects(QuadShader& shader, const Batch& batch, double seconds);
    void SetLookup(QuadShader& shader, const std::string& name, int unit, const Sprite* sprite);
    /// Deletes the shaders that no draw has used for a while.
    void DropIdleShaders(double seconds);

    GlTextures textures;
    std::map<ShaderFeatures, QuadShader> shaders;
    /// When each of them was last drawn with, in the views' seconds.
    std::map<ShaderFeatures, double> shaderUses;
    std::filesystem::path shaderFolder;
    std::optional<GlSheet> sheet;
    GLuint vertexArray = 0;
    GLuint quadBuffer = 0;
    uint64_t uploadedRevision = 0;
    /// Of the list being drawn, the quads that a later opaque box covers, which are left out.
    std::vector<bool> occluded;
    bool isSoftware;
};

} // namespace velmora
