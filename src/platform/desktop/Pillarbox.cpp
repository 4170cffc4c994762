/*
 * Shifts a finished picture sideways by blitting it from the window into an offscreen framebuffer
 * and back at an offset.
 */
#include "platform/desktop/Pillarbox.h"

#include <GLES3/gl3.h>

namespace velmora {
namespace {

constexpr GLfloat kMarginColor[] = {0.08f, 0, 0.08f, 1};

void Copy(GLuint from, GLuint to, int width, int height, int shift) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // Clearing first leaves the margin colour wherever the shifted picture does not land: width
    // 750 and shift 425 fill columns 425 to 1174.
    glClearBufferfv(GL_COLOR, 0, kMarginColor);
    glBlitFramebuffer(0, 0, width, height, shift, 0, shift + width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace

Pillarbox::Pillarbox() {
    glGenFramebuffers(1, &frame);
    glGenRenderbuffers(1, &storage);
}

Pillarbox::~Pillarbox() {
    glDeleteRenderbuffers(1, &storage);
    glDeleteFramebuffers(1, &frame);
}

void Pillarbox::Centre(int width, int height, int margin) {
    // The stored size starts at zero, so the first call makes the storage, and later ones keep it
    // until the size changes.
    if (width != storedWidth || height != storedHeight) {
        storedWidth = width;
        storedHeight = height;
        glBindRenderbuffer(GL_RENDERBUFFER, storage);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, frame);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage);
    }
    // There and back, since a framebuffer cannot be copied onto itself.
    Copy(0, frame, width, height, 0);
    // The clear in this copy also wipes the old picture from the window, which `frame` holds by
    // now.
    Copy(frame, 0, width, height, margin);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace velmora
