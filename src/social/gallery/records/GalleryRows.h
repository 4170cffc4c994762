#pragma once

#include "base/Callback.h"
#include "base/Tracked.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "social/gallery/records/GalleryAlbum.h"

namespace velmora {

using AlbumClick = Callback<int, bool>;
using PhotoClick = Callback<int, SpritePtr>;
/// The id, and the options button that was pressed.
using GalleryOptionsClick = Callback<int, Ref<Node>>;
/// A downloaded picture, for the id that it was asked for.
using RowPicture = Callback<SpritePtr, int>;

/// Two albums side by side, with their covers once downloaded.
struct GalleryAlbumsRowData {
    /// Delivers each cover from the row's cache, or downloads it into the cache first.
    void DownloadPhotos(RowPicture onLeft, RowPicture onRight);

    GalleryAlbumPtr LeftAlbum;
    /// Null in the last row of an odd count.
    GalleryAlbumPtr RightAlbum;
    AlbumClick OnAlbumClick;
    GalleryOptionsClick OnAlbumOptions;
    SpritePtr leftPhotoCache;
    SpritePtr rightPhotoCache;
    bool selectMode = false;
    bool isMyLady = true;
    /// Owns the downloads, which end with the row.
    Lifetime downloads;
};

/// Two photos side by side, with their pictures once downloaded.
struct GalleryPhotosRowData {
    void DownloadPhotos(RowPicture onLeft, RowPicture onRight);
    /// Drops both pictures.
    void ClearCachedTextures();

    GalleryPhotoPtr LeftPhoto;
    GalleryPhotoPtr RightPhoto;
    PhotoClick OnPhotoClick;
    GalleryOptionsClick OnPhotoOptions;
    SpritePtr leftPhotoCache;
    SpritePtr rightPhotoCache;
    bool isMyLady = true;
    Lifetime downloads;
};

using AlbumsRow = std::shared_ptr<GalleryAlbumsRowData>;
using PhotosRow = std::shared_ptr<GalleryPhotosRowData>;

/// What every row of a list shares.
struct AlbumRowsSetup {
    bool isMyLady = true;
    bool selectMode = false;
    AlbumClick onClick;
    GalleryOptionsClick onOptions;
};

struct PhotoRowsSetup {
    bool isMyLady = true;
    PhotoClick onClick;
    GalleryOptionsClick onOptions;
};

/// Rows of two, in the list's order; the last of an odd count has no right side.
std::vector<AlbumsRow> BuildAlbumRows(const std::vector<GalleryAlbumPtr>& albums, const AlbumRowsSetup& setup);
std::vector<PhotosRow> BuildPhotoRows(const std::vector<GalleryPhotoPtr>& photos, const PhotoRowsSetup& setup);

} // namespace velmora
