#include "engine/render/gl/GlTextures.h"

namespace velmora {

GlTextures::~GlTextures() {
    for (const auto& [page, copy] : copies) glDeleteTextures(1, &copy.name);
}

void GlTextures::Bind(const TexturePage& page, int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    Copy& copy = copies[&page];
    if (copy.name == 0) copy = {page.weak_from_this(), Allocate(page)};
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (copy.revision == page.Revision()) return;
    Upload(page, copy.revision);
    copy.revision = page.Revision();
}

void GlTextures::DropUnused() {
    std::erase_if(copies, [](const auto& entry) {
        if (!entry.second.page.expired()) return false;
        glDeleteTextures(1, &entry.second.name);
        return true;
    });
}

GLuint GlTextures::Allocate(const TexturePage& page) {
    const bool isGlyphs = page.Use() == TextureUse::Glyph;
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexStorage2D(GL_TEXTURE_2D, page.MipLevels(), isGlyphs ? GL_R8 : GL_RGBA8, page.Width(), page.Height());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, page.MipLevels() > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (isGlyphs) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
    return name;
}

void GlTextures::Upload(const TexturePage& page, uint64_t sinceRevision) {
    std::vector<uint8_t> scratch;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (const TexturePage::Resident& resident : page.Residents()) {
        if (resident.revision <= sinceRevision) continue;
        const PixelRect& place = resident.place;
        glTexSubImage2D(GL_TEXTURE_2D, 0, place.x, place.y, place.width, place.height,
                        page.Use() == TextureUse::Glyph ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                        page.Texels(resident, scratch).data());
        resident.picture->Rest();
    }
    if (page.MipLevels() > 1) glGenerateMipmap(GL_TEXTURE_2D);
}

} // namespace velmora
