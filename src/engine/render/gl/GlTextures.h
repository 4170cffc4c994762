#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <memory>

#include "engine/render/textures/TexturePage.h"

namespace velmora {

/// The graphics card's copies of texture pages, made when a page is first drawn and dropped when it is gone.
class GlTextures {
public:
    GlTextures() = default;
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;
    ~GlTextures();

    /// Uploads what is new on the page. Call `DropUnused` first whenever pages may have come and gone.
    void Bind(const TexturePage& page, int unit);
    /// Whether any were dropped.
    bool DropUnused();

private:
    struct Copy {
        std::weak_ptr<const TexturePage> page;
        GLuint name = 0;
        uint64_t revision = 0;
    };

    static GLuint Allocate(const TexturePage& page);
    static void Upload(const TexturePage& page, uint64_t sinceRevision);

    std::map<const TexturePage*, Copy> copies;
};

} // namespace velmora
