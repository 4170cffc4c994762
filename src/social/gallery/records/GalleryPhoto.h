#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"

namespace velmora {

/// One photo of a gallery. Lists share it, and find it by `id`.
struct GalleryPhoto {
    /// One entry of a page's "photos"; `storageUrl` is the last "storage_path", which makes the address of a photo
    /// that has no "url".
    static std::shared_ptr<GalleryPhoto> Parse(const Json& photo, const std::string& storageUrl);

    int id = 0;
    /// 0 for none.
    int album_id = 0;
    std::string name;
    /// The stored file name, which a photo-selected callback receives.
    std::string file;
    std::string photo_url;
    int sort_id = 0;
    int type = 0;
};

using GalleryPhotoPtr = std::shared_ptr<GalleryPhoto>;

/// The photos of a page's "photos", in the answer's order, added to `photos` unless one of the same id is there.
/// Gives the number added.
int AppendPhotos(std::vector<GalleryPhotoPtr>& photos, const Json& page, const std::string& storageUrl);

GalleryPhotoPtr FindPhoto(const std::vector<GalleryPhotoPtr>& photos, int id);

} // namespace velmora
