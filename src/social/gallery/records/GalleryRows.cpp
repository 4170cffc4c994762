/*
 * Pairs albums or photos into rows of two and fetches the pictures of a row when asked. The
 * builders copy the shared callbacks and flags into each row; `DownloadPhotos` then delivers each
 * side from the row's cache, or downloads it, stores it and delivers it with the id it was asked
 * for. The row's `downloads` lifetime bounds the requests, since their handlers write into the
 * row.
 */
#include "social/gallery/records/GalleryRows.h"

#include "core/net/WebCom.h"

namespace velmora {
namespace {

/// A cover is asked only for an album that has a photo list, which a read album always has.
void DeliverCover(GalleryAlbumsRowData& row, const GalleryAlbumPtr& album, SpritePtr& cache, RowPicture deliver) {
    // An empty side is answered at once with a null picture and id -1, so the receiver hears about
    // both sides even in a half-filled row.
    if (cache || !album) return deliver(cache, album ? album->id : -1);
    WebCom::instance->TextureRequest(row.downloads, album->album_cover_url,
                                     [&cache, id = album->id, deliver](const SpritePtr& picture) {
                                         cache = picture;
                                         deliver(picture, id);
                                     },
                                     {.blankOnTimeout = true});
}

/// Only the first frame of an animated photo is kept. A picture lost on the way, as one that fails, arrives blank, so
/// that its slot stops showing that it loads.
void DeliverPhoto(GalleryPhotosRowData& row, const GalleryPhotoPtr& photo, SpritePtr& cache, RowPicture deliver) {
    if (cache || !photo) return deliver(cache, photo ? photo->id : -1);
    WebCom::instance->TextureRequest(row.downloads, photo->photo_url,
                                     [&cache, id = photo->id, deliver](const SpritePtr& picture) {
                                         // A blank picture is stored too, so if it is not null,
                                         // later calls deliver it from the cache and do not ask
                                         // again until the cache is cleared.
                                         cache = picture;
                                         deliver(picture, id);
                                     },
                                     {.blankOnTimeout = true});
}

} // namespace

void GalleryAlbumsRowData::DownloadPhotos(RowPicture onLeft, RowPicture onRight) {
    // A cached or empty side calls back before this method returns, so the receiver must be ready
    // for its callbacks before it calls.
    DeliverCover(*this, LeftAlbum, leftPhotoCache, std::move(onLeft));
    DeliverCover(*this, RightAlbum, rightPhotoCache, std::move(onRight));
}

void GalleryPhotosRowData::DownloadPhotos(RowPicture onLeft, RowPicture onRight) {
    DeliverPhoto(*this, LeftPhoto, leftPhotoCache, std::move(onLeft));
    DeliverPhoto(*this, RightPhoto, rightPhotoCache, std::move(onRight));
}

void GalleryPhotosRowData::ClearCachedTextures() {
    // Renewed before the caches are emptied, so that a request begun earlier does not put its
    // picture back into a cleared row.
    downloads.Renew();
    leftPhotoCache = nullptr;
    rightPhotoCache = nullptr;
}

std::vector<AlbumsRow> BuildAlbumRows(const std::vector<GalleryAlbumPtr>& albums, const AlbumRowsSetup& setup) {
    std::vector<AlbumsRow> rows;
    for (size_t index = 0; index < albums.size(); index += 2) {
        auto row = std::make_shared<GalleryAlbumsRowData>();
        row->LeftAlbum = albums[index];
        // Five albums start rows at index 0, 2 and 4; for the last, 5 < 5 fails and the right side
        // stays null.
        if (index + 1 < albums.size()) row->RightAlbum = albums[index + 1];
        row->OnAlbumClick = setup.onClick;
        row->OnAlbumOptions = setup.onOptions;
        row->selectMode = setup.selectMode;
        row->isMyLady = setup.isMyLady;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<PhotosRow> BuildPhotoRows(const std::vector<GalleryPhotoPtr>& photos, const PhotoRowsSetup& setup) {
    std::vector<PhotosRow> rows;
    for (size_t index = 0; index < photos.size(); index += 2) {
        auto row = std::make_shared<GalleryPhotosRowData>();
        // Rows share the photo records with the list rather than copying them, so a change to a
        // record is seen in both.
        row->LeftPhoto = photos[index];
        if (index + 1 < photos.size()) row->RightPhoto = photos[index + 1];
        row->OnPhotoClick = setup.onClick;
        row->OnPhotoOptions = setup.onOptions;
        row->isMyLady = setup.isMyLady;
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace velmora
