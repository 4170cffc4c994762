/*
 * Redirects drawing into a texture of its own, then blends that texture over the earlier target as
 * one layer. `Begin` stores the bound framebuffer in `target` and `LayDown` binds it again, so the
 * two are called in pairs, in that order.
 */
#include "engine/render/gl/GlSheet.h"

#include "engine/render/gl/GlProgram.h"

namespace velmora {
namespace {

constexpr char kVertex[] = R"glsl(#version 300 es
void main() {
    gl_Position = vec4(vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0, 0.0, 1.0);
}
)glsl";

// Scaling all four channels keeps premultiplied colour valid: at alpha 0.5, (0.8, 0, 0, 0.8)
// becomes (0.4, 0, 0, 0.4).
constexpr char kFragment[] = R"glsl(#version 300 es
precision highp float;
uniform sampler2D sheet;
uniform float alpha;
out vec4 result;

void main() {
    result = texelFetch(sheet, ivec2(gl_FragCoord.xy), 0) * alpha;
}
)glsl";

} // namespace

GlSheet::GlSheet(const std::filesystem::path& folder) : program(LinkProgram(kVertex, kFragment, folder)) {
    glGenTextures(1, &texture);
    glGenFramebuffers(1, &frame);
}

GlSheet::~GlSheet() {
    glDeleteFramebuffers(1, &frame);
    glDeleteTextures(1, &texture);
    glDeleteProgram(program);
}

void GlSheet::Begin(int targetWidth, int targetHeight) {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    // Both sizes start at 0, so the first sheet allocates too.
    if (width != targetWidth || height != targetHeight) {
        width = targetWidth;
        height = targetHeight;
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The default filter expects mipmaps, without which the texture would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glBindTexture(GL_TEXTURE_2D, 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    }
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlSheet::LayDown(float alpha) {
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glUseProgram(program);
    glUniform1f(glGetUniformLocation(program, "alpha"), alpha);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    // Left bound, it could be sampled while the next sheet draws into it.
    glBindTexture(GL_TEXTURE_2D, 0);
}

} // namespace velmora
