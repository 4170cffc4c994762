#include "engine/render/gl/GlTextures.h"

#include <algorithm>
#include <future>

#include "engine/render/textures/Mipmaps.h"

namespace velmora {
namespace {

/// Below this, starting a thread would cost more than it saves.
constexpr int kTexelsWorthAThread = 512 * 512;

constexpr int kTexelBytes = 4;

/// A page of one picture, such as a backdrop.
bool IsLargePicture(const TexturePage& page) {
    return page.Use() == TextureUse::Picture && page.Residents().size() == 1 &&
           page.Width() * page.Height() >= kTexelsWorthAThread;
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
        // fresh memory, which the system hands it a page at a time. Their room is taken here, since what a thread
        // allocates stays in its arena of the heap once it is freed.
        const TexturePage::Resident& resident = page.Residents().front();
        Levels levels = RoomFor(page, resident);
        auto making = std::async(std::launch::async, [&] { Make(page, resident, levels); });
        copy = {page.weak_from_this(), Allocate(page)};
        making.get();
        Upload(page, levels);
        copy.revision = page.Revision();
        return;
    }
    if (copy.name == 0) copy = {page.weak_from_this(), Allocate(page)};
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (copy.revision == page.Revision()) return;
    for (const TexturePage::Resident& resident : page.Residents()) {
        if (resident.revision <= copy.revision) continue;
        Levels levels = RoomFor(page, resident);
        Make(page, resident, levels);
        Upload(page, levels);
    }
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

GlTextures::Levels GlTextures::RoomFor(const TexturePage& page, const TexturePage::Resident& resident) {
    Levels room{.picture = resident.picture};
    // An atlas's places are whole cells, so each level of a resident lies inside its own place there too.
    PixelRect place = resident.place;
    for (int level = 0; level < page.MipLevels(); ++level) {
        room.levels.emplace_back(place, std::span<const uint8_t>());
        place = {place.x / 2, place.y / 2, std::max(place.width / 2, 1), std::max(place.height / 2, 1)};
        // Only reserved, so that its fresh pages are first written where the level is made: for a large picture, on
        // the thread that makes its levels while the driver faults in its own memory.
        if (level + 1 < page.MipLevels()) room.smaller.emplace_back().reserve(kTexelBytes * place.width * place.height);
    }
    return room;
}

void GlTextures::Make(const TexturePage& page, const TexturePage::Resident& resident, Levels& levels) {
    levels.levels.front().second = page.Texels(resident, levels.scratch);
    for (size_t level = 1; level < levels.levels.size(); ++level) {
        const auto& [place, texels] = levels.levels[level - 1];
        Halve(texels, place.width, place.height, levels.smaller[level - 1]);
        levels.levels[level].second = levels.smaller[level - 1];
    }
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
