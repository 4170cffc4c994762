#pragma once

#include <GLES3/gl3.h>

namespace velmora {

/// A transparent sheet over the target. What is drawn on it is then laid down as one picture, at any opacity.
class GlSheet {
public:
    GlSheet();
    GlSheet(const GlSheet&) = delete;
    GlSheet& operator=(const GlSheet&) = delete;
    ~GlSheet();

    /// Sends the drawing that follows to the sheet, which takes the target's size.
    void Begin(int targetWidth, int targetHeight);
    void LayDown(float alpha);
    /// Gives back the sheet's picture, a copy of the whole target; the next `Begin` makes it again.
    void Fold();

private:
    GLuint program;
    GLuint texture = 0;
    GLuint frame = 0;
    GLint target = 0;
    int width = 0;
    int height = 0;
};

} // namespace velmora
