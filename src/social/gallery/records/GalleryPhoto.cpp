/*
 * Reads photo entries from a server answer into shared records and merges them by id into a
 * growing list, so that pages which overlap do not show a photo twice.
 */
#include "social/gallery/records/GalleryPhoto.h"

#include <algorithm>

#include "core/state/AnswerReads.h"

namespace velmora {

GalleryPhotoPtr GalleryPhoto::Parse(const Json& photo, const std::string& storageUrl) {
    auto record = std::make_shared<GalleryPhoto>();
    record->id = photo.TryGetInt("id");
    const std::string albumId = photo.TryGetString("album_id");
    // An empty album id means no album, so it is tested as text before it is read as a number.
    record->album_id = albumId.empty() ? 0 : photo.TryGetInt("album_id");
    record->name = PlayerText(photo["name"]);
    record->file = photo.TryGetString("photo");
    // A given "url" wins over the built address. With neither "url" nor "photo" the address stays
    // empty.
    if (photo.Has("url")) {
        record->photo_url = photo.TryGetString("url");
    } else if (photo.Has("photo")) {
        record->photo_url = storageUrl + "/photos/" + record->file;
    }
    record->sort_id = photo.TryGetInt("sort_id");
    record->type = photo.TryGetInt("type");
    return record;
}

int AppendPhotos(std::vector<GalleryPhotoPtr>& photos, const Json& page, const std::string& storageUrl) {
    int added = 0;
    // An empty page may come as an empty list, which has no members.
    for (const auto& [key, entry] : page["photos"].Members()) {
        GalleryPhotoPtr photo = GalleryPhoto::Parse(entry, storageUrl);
        // The record already in the list stays as it is, so a repeated entry with a new name does
        // not update it. Such entries are not counted: a page of five with two known ids gives 3.
        if (FindPhoto(photos, photo->id)) continue;
        photos.push_back(std::move(photo));
        ++added;
    }
    return added;
}

GalleryPhotoPtr FindPhoto(const std::vector<GalleryPhotoPtr>& photos, int id) {
    const auto found = std::ranges::find(photos, id, &GalleryPhoto::id);
    return found == photos.end() ? nullptr : *found;
}

} // namespace velmora
