#pragma once

#include <GLES3/gl3.h>

#include <filesystem>

namespace velmora {

/// A transparent sheet over the target. What is drawn on it is then laid down as one picture, at any opacity.
/// It is as large as the target, and a software driver holds some megabyte for its program besides: the renderer keeps
/// one only for as long as its draws have a translucent group.
class GlSheet {
public:
    /// With a folder, the driver's binary of its program is kept there (`LinkProgram`).
    explicit GlSheet(const std::filesystem::path& folder = {});
    GlSheet(const GlSheet&) = delete;
    GlSheet& operator=(const GlSheet&) = delete;
    ~GlSheet();

    /// Sends the drawing that follows to the sheet, which takes the target's size.
    void Begin(int targetWidth, int targetHeight);
    void LayDown(float alpha);

private:
    GLuint program;
    GLuint texture = 0;
    GLuint frame = 0;
    GLint target = 0;
    int width = 0;
    int height = 0;
};

} // namespace velmora
