#include "engine/render/gl/GlTextures.h"

#include <algorithm>
#include <future>

#include "engine/render/textures/Mipmaps.h"

namespace velmora {
namespace {

/// Below this, starting a thread would cost more than it saves.
constexpr int kTexelsWorthAThread = 512 * 512;

constexpr int kTexelBytes = 4;
/// What a picture's file may have in memory at once while it is uploaded.
constexpr size_t kBandBytes = 1 << 20;

/// The quads' shader reads a picture 0.4 of a level finer than the graphics card would, so up to 1.32 texels to a pixel
/// it reads only the finest level, and up to this many the next one at less than a fifth of its weight. Art drawn at
/// its finest version comes at 1.42 on a phone; reading its finest level alone there changes the tour's screens at
/// 540x960 by at most 15 of 255, at a few pixels on edges, and by more than 3 at about 1 % of their pixels.
constexpr float kTexelsReadFromTheFinest = 1.5f;
/// A picture that every draw shows at half its size or less, as the figures' layers and the room's furniture are at
/// 540x960, is read from its finest level at 0.4 of the weight at most, beside the next one, which holds a quarter of
/// the texels. Left without it, the tour's screens differ by at most 46 of 255, at edges and fine patterns, and by more
/// than 3 at 0.2 % of their pixels.
constexpr float kTexelsPastTheFinest = 2;

/// A page of one picture, such as a backdrop.
bool IsLargePicture(const TexturePage& page) {
    return page.Use() == TextureUse::Picture && page.Residents().size() == 1 &&
           page.Width() * page.Height() >= kTexelsWorthAThread;
}

/// A picture alone on its page is mostly drawn from the version that suits its size on the screen, where its smaller
/// levels, a third more memory, would not be read. An atlas's residents are drawn at all sizes, and keep them.
int LevelsFor(const TexturePage& page, bool atAnySize) {
    const bool readsSmaller = atAnySize || page.IsAtlas() || page.TexelsPerPixel() > kTexelsReadFromTheFinest;
    return readsSmaller ? page.MipLevels() : 1;
}

/// How many of its finest levels no draw of a picture alone on its page reads: one that every draw shows at well
/// below its size, as a figure's layers and a room's furniture are, leaves them out, and its copy takes a quarter of
/// the memory for each.
int UnreadLevels(const TexturePage& page, bool atAnySize, int levels) {
    if (atAnySize || page.IsAtlas() || page.Use() != TextureUse::Picture) return 0;
    int unread = 0;
    for (float texels = page.FewestTexelsPerPixel(); texels >= kTexelsPastTheFinest && unread + 1 < levels;
         texels /= 2) {
        ++unread;
    }
    return unread;
}

} // namespace

GlTextures::~GlTextures() {
    for (const auto& [page, copy] : copies) glDeleteTextures(1, &copy.name);
}

void GlTextures::Bind(const TexturePage& page, int unit, bool atAnySize) {
    glActiveTexture(GL_TEXTURE0 + unit);
    Copy& copy = copies[&page];
    copy.drawn = now;
    const int levels = std::max(LevelsFor(page, atAnySize), copy.levels);
    const int unread = UnreadLevels(page, atAnySize, levels);
    if (copy.name != 0 && (copy.levels < levels || copy.unread > unread)) {
        // Drawn smaller or larger than before: it is made again with the levels that it lacked. The driver keeps the
        // former copy for what it has yet to draw of it.
        glDeleteTextures(1, &copy.name);
        copy = {};
    }
    if (copy.name == 0 && IsLargePicture(page) && levels > 1) {
        // Its levels are made on a thread while the driver makes room for them, and then takes in its finest: a
        // software renderer clears the fresh memory, which the system hands it a page at a time. Their room is taken
        // here, since what a thread allocates stays in its arena of the heap once it is freed.
        const TexturePage::Resident& resident = page.Residents().front();
        Levels room = RoomFor(resident, levels);
        std::promise<void> finest;
        auto making = std::async(std::launch::async, [&] {
            try {
                room.levels.front().second = page.Texels(resident, room.scratch);
            } catch (...) {
                finest.set_exception(std::current_exception());
                return;
            }
            finest.set_value();
            MakeSmaller(room);
        });
        copy = {page.weak_from_this(), Allocate(page, levels, unread), 0, levels, unread, now};
        finest.get_future().get();
        // The thread reads the picture's texels as they go up, so they rest only once both are done.
        if (unread == 0) UploadLevel(page, room, 0, unread, false);
        making.get();
        for (auto level = static_cast<size_t>(std::max(unread, 1)); level < room.levels.size(); ++level) {
            UploadLevel(page, room, level, unread, true);
        }
        room.picture->Rest();
        copy.revision = page.Revision();
        return;
    }
    if (copy.name == 0) copy = {page.weak_from_this(), Allocate(page, levels, unread), 0, levels, unread, now};
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (copy.revision == page.Revision()) return;
    for (const TexturePage::Resident& resident : page.Residents()) {
        if (resident.revision <= copy.revision) continue;
        Levels room = RoomFor(resident, copy.levels);
        Make(page, resident, room);
        Upload(page, room, copy.unread);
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

void GlTextures::DropIdle() {
    std::erase_if(copies, [&](const auto& entry) {
        const std::shared_ptr<const TexturePage> page = entry.second.page.lock();
        const bool isIdle = page && !page->IsAtlas() && page->Use() == TextureUse::Picture &&
                            entry.second.drawn < now && now - entry.second.drawn >= kIdleSeconds;
        if (isIdle) glDeleteTextures(1, &entry.second.name);
        return isIdle;
    });
}

void GlTextures::DropHidden(std::span<const TexturePage* const> pages, std::span<const TexturePage* const> shown) {
    const auto isPictureAlone = [](const TexturePage& page) {
        return !page.IsAtlas() && page.Use() == TextureUse::Picture && page.Residents().size() == 1;
    };
    std::vector<const Cutout*> hidden;
    for (const TexturePage* page : pages) {
        if (isPictureAlone(*page)) hidden.push_back(page->Residents().front().picture);
    }
    std::erase_if(copies, [&](const auto& entry) {
        const TexturePage* page = entry.first;
        const std::shared_ptr<const TexturePage> live = entry.second.page.lock();
        if (!live || !isPictureAlone(*page) || std::ranges::find(shown, page) != shown.end()) return false;
        if (std::ranges::find(hidden, page->Residents().front().picture) == hidden.end()) return false;
        glDeleteTextures(1, &entry.second.name);
        return true;
    });
}

GLuint GlTextures::Allocate(const TexturePage& page, int levels, int unread) {
    const bool isGlyphs = page.Use() == TextureUse::Glyph;
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexStorage2D(GL_TEXTURE_2D, levels - unread, isGlyphs ? GL_R8 : GL_RGBA8, std::max(page.Width() >> unread, 1),
                   std::max(page.Height() >> unread, 1));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels - unread > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (isGlyphs) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
    return name;
}

GlTextures::Levels GlTextures::RoomFor(const TexturePage::Resident& resident, int levels) {
    Levels room{.picture = resident.picture};
    // An atlas's places are whole cells, so each level of a resident lies inside its own place there too.
    PixelRect place = resident.place;
    for (int level = 0; level < levels; ++level) {
        room.levels.emplace_back(place, std::span<const uint8_t>());
        place = {place.x / 2, place.y / 2, std::max(place.width / 2, 1), std::max(place.height / 2, 1)};
        // Only reserved, so that its fresh pages are first written where the level is made: for a large picture, on
        // the thread that makes its levels while the driver faults in its own memory.
        if (level + 1 < levels) room.smaller.emplace_back().reserve(kTexelBytes * place.width * place.height);
    }
    return room;
}

void GlTextures::Make(const TexturePage& page, const TexturePage::Resident& resident, Levels& levels) {
    levels.levels.front().second = page.Texels(resident, levels.scratch);
    MakeSmaller(levels);
}

void GlTextures::MakeSmaller(Levels& levels) {
    for (size_t level = 1; level < levels.levels.size(); ++level) {
        const auto& [place, texels] = levels.levels[level - 1];
        Halve(texels, place.width, place.height, levels.smaller[level - 1]);
        levels.levels[level].second = levels.smaller[level - 1];
    }
}

void GlTextures::Upload(const TexturePage& page, const Levels& levels, int unread) {
    for (auto level = static_cast<size_t>(unread); level < levels.levels.size(); ++level) {
        UploadLevel(page, levels, level, unread, true);
    }
    levels.picture->Rest();
}

void GlTextures::UploadLevel(const TexturePage& page, const Levels& levels, size_t level, int unread, bool restsBands) {
    const GLenum format = page.Use() == TextureUse::Glyph ? GL_RED : GL_RGBA;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const auto& [place, texels] = levels.levels[level];
    // The picture's own texels, read from its file, go a band at a time, and each band's pages leave once it is
    // copied: a backdrop's file would otherwise be held whole beside the driver's copy, 17 MB at the city.
    const bool isOwn = texels.data() == levels.picture->Texels().data();
    const size_t rowBytes = texels.size() / static_cast<size_t>(place.height);
    const int rowsAtOnce = isOwn ? std::max(static_cast<int>(kBandBytes / rowBytes), 1) : place.height;
    for (int row = 0; row < place.height; row += rowsAtOnce) {
        const int rows = std::min(rowsAtOnce, place.height - row);
        const auto band = texels.subspan(rowBytes * row, rowBytes * rows);
        glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(level) - unread, place.x, place.y + row, place.width, rows,
                        format, GL_UNSIGNED_BYTE, band.data());
        if (isOwn && restsBands) levels.picture->Rest(band);
    }
}

} // namespace velmora
