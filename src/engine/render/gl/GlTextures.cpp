#include "engine/render/gl/GlTextures.h"

#include <algorithm>

#include "engine/render/textures/Mipmaps.h"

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

bool GlTextures::DropUnused() {
    const size_t dropped = std::erase_if(copies, [](const auto& entry) {
        if (!entry.second.page.expired()) return false;
        glDeleteTextures(1, &entry.second.name);
        return true;
    });
    return dropped > 0;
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
    const GLenum format = page.Use() == TextureUse::Glyph ? GL_RED : GL_RGBA;
    std::vector<uint8_t> scratch, spare, smaller;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (const TexturePage::Resident& resident : page.Residents()) {
        if (resident.revision <= sinceRevision) continue;
        // An atlas's places are whole cells, so each level of a resident lies inside its own place there too.
        PixelRect place = resident.place;
        std::span<const uint8_t> texels = page.Texels(resident, scratch);
        for (int level = 0;; ++level) {
            glTexSubImage2D(GL_TEXTURE_2D, level, place.x, place.y, place.width, place.height, format, GL_UNSIGNED_BYTE,
                            texels.data());
            if (level + 1 == page.MipLevels()) break;
            Halve(texels, place.width, place.height, spare);
            std::swap(spare, smaller);
            texels = smaller;
            place = {place.x / 2, place.y / 2, std::max(place.width / 2, 1), std::max(place.height / 2, 1)};
        }
        resident.picture->Rest();
    }
}

} // namespace velmora
