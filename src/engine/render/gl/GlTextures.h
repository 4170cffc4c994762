#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/textures/TexturePage.h"

namespace velmora {

/// The graphics card's copies of texture pages, made when a page is first drawn and dropped when it is gone.
class GlTextures {
public:
    /// A software renderer holds a copy of every texture in the process's memory. One that no draw has read for this
    /// long goes, and comes back from the picture's file when it is drawn again.
    static constexpr double kIdleSeconds = 5;

    GlTextures() = default;
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;
    ~GlTextures();

    /// Uploads what is new on the page, with the smaller levels that its draws read, or all of them for a picture
    /// that is read `atAnySize`, and without the finest ones that no draw reads. Call `DropUnused` first whenever pages
    /// may have come and gone.
    void Bind(const TexturePage& page, int unit, bool atAnySize = false);
    /// Whether any were dropped.
    bool DropUnused();
    /// Starts a draw at that time, in the views' seconds.
    void StartDraw(double seconds) { now = seconds; }
    /// Drops the copies of pictures alone on their pages that this draw did not read and none has for a while, such as
    /// the tiles of a backdrop that scrolled out of view. They are uploaded again when they are next drawn.
    void DropIdle();
    /// Drops the copies of those pictures alone on their pages at once: they lie under something opaque, and are
    /// uploaded again when they next show. The other tiles of a picture that is tiled go too, unless they are `shown`:
    /// those that a scroll left out of view lie under it as well, as a scene's backdrop does under a panel.
    void DropHidden(std::span<const TexturePage* const> pages, std::span<const TexturePage* const> shown);

private:
    struct Copy {
        std::weak_ptr<const TexturePage> page;
        GLuint name = 0;
        uint64_t revision = 0;
        int levels = 0;
        /// Of those, the finest that it leaves out.
        int unread = 0;
        /// When a draw last read it.
        double drawn = 0;
    };

    /// What a resident uploads: its texels, then each smaller level of them.
    struct Levels {
        const Cutout* picture = nullptr;
        std::vector<std::pair<PixelRect, std::span<const uint8_t>>> levels;
        std::vector<uint8_t> scratch;
        std::vector<std::vector<uint8_t>> smaller;
    };

    static GLuint Allocate(const TexturePage& page, int levels, int unread);
    /// Takes the room for the resident's smaller levels.
    static Levels RoomFor(const TexturePage::Resident& resident, int levels);
    /// Fills in the levels. It needs no graphics context, so it may run on any thread.
    static void Make(const TexturePage& page, const TexturePage::Resident& resident, Levels& levels);
    /// The same, once the finest is filled in.
    static void MakeSmaller(Levels& levels);
    /// Uploads the levels that a draw reads, and lets the picture's file rest.
    static void Upload(const TexturePage& page, const Levels& levels, int unread);
    /// The picture's own texels, read from its file, rest a band at a time once uploaded if `restsBands`.
    static void UploadLevel(const TexturePage& page, const Levels& levels, size_t level, int unread, bool restsBands);

    std::map<const TexturePage*, Copy> copies;
    double now = 0;
};

} // namespace velmora
