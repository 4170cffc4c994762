#pragma once

#include <memory>
#include <string>
#include <vector>

#include "social/gallery/records/GalleryPhoto.h"

namespace velmora {

/// One album of a gallery, with the photos of it that have been loaded.
struct GalleryAlbum {
    static constexpr int MaxPhotosInAlbumCount = 50;
    /// An album of this type or higher is the server's own: it cannot be deleted.
    static constexpr int kFirstFixedType = 2;

    static std::shared_ptr<GalleryAlbum> Parse(const Json& album);

    /// "7/50".
    std::string CountText() const;

    int id = 0;
    std::string name;
    std::vector<GalleryPhotoPtr> photos;
    std::string album_cover_url;
    int photos_count = 0;
    int type = 0;
    /// Its photos are asked again rather than taken from a cache.
    bool shouldPhotosInAlbumChange = false;
};

using GalleryAlbumPtr = std::shared_ptr<GalleryAlbum>;

/// The albums of a page's "albums", in the answer's order.
std::vector<GalleryAlbumPtr> ParseAlbums(const Json& page);

GalleryAlbumPtr FindAlbum(const std::vector<GalleryAlbumPtr>& albums, int id);
/// Its place in the list, or -1.
int IndexOfAlbum(const std::vector<GalleryAlbumPtr>& albums, const GalleryAlbumPtr& album);

/// The pages that a count of records fills, five to a page, a part page counting whole.
int PagesFor(int count);

/// A name as a cell of the panel shows it: ten characters and "..." once it is 11 long (a photo's once 26).
std::string FormatAlbumName(const std::string& name);
std::string FormatPhotoName(const std::string& name);

} // namespace velmora
