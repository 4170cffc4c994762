#include "engine/render/gl/GlTextures.h"

#include <algorithm>
#include <future>

#include "engine/render/textures/Mipmaps.h"

namespace velmora {
namespace {

/// Below this, starting a thread would cost more than it saves.
constexpr int kTexelsWorthAThread = 512 * 512;

/// A page of one picture, such as a backdrop.
bool IsLargePicture(const TexturePage& page) {
    return page.Residents().size() == 1 && page.Width() * page.Height() >= kTexelsWorthAThread;
}

} // namespace

GlTextures::~GlTextures() {
    for (const auto& [page, copy] : copies) glDeleteTextures(1, &copy.name);
}

void GlTextures::Bind(const TexturePage& page, int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    Copy& copy = copies[&page];
    if (copy.name == 0 && IsLargePicture(page)) {
        // Its levels are made on a thread while the driver makes room for them: a software renderer clears the
        // fresh memory, which the system hands it a page at a time.
        auto levels = std::async(std::launch::async, [&page] { return LevelsOf(page, page.Residents().front()); });
        copy = {page.weak_from_this(), Allocate(page)};
        Upload(page, levels.get());
        copy.revision = page.Revision();
        return;
    }
    if (copy.name == 0) copy = {page.weak_from_this(), Allocate(page)};
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (copy.revision == page.Revision()) return;
    for (const TexturePage::Resident& resident : page.Residents()) {
        if (resident.revision > copy.revision) Upload(page, LevelsOf(page, resident));
    }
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

GlTextures::Levels GlTextures::LevelsOf(const TexturePage& page, const TexturePage::Resident& resident) {
    Levels made{.picture = resident.picture};
    made.smaller.resize(page.MipLevels() - 1);
    // An atlas's places are whole cells, so each level of a resident lies inside its own place there too.
    PixelRect place = resident.place;
    std::span<const uint8_t> texels = page.Texels(resident, made.scratch);
    for (int level = 0;; ++level) {
        made.levels.emplace_back(place, texels);
        if (level + 1 == page.MipLevels()) break;
        Halve(texels, place.width, place.height, made.smaller[level]);
        texels = made.smaller[level];
        place = {place.x / 2, place.y / 2, std::max(place.width / 2, 1), std::max(place.height / 2, 1)};
    }
    return made;
}

void GlTextures::Upload(const TexturePage& page, const Levels& levels) {
    const GLenum format = page.Use() == TextureUse::Glyph ? GL_RED : GL_RGBA;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (size_t level = 0; level < levels.levels.size(); ++level) {
        const auto& [place, texels] = levels.levels[level];
        glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), place.x, place.y, place.width, place.height, format,
                        GL_UNSIGNED_BYTE, texels.data());
    }
    levels.picture->Rest();
}

} // namespace velmora
