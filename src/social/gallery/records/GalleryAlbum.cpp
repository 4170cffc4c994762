/*
 * Turns the album entries of a server answer into shared records, and gives the lookups, page
 * counts and shortened names that the gallery lists need.
 */
#include "social/gallery/records/GalleryAlbum.h"

#include <algorithm>

#include "base/Unicode.h"
#include "core/state/AnswerReads.h"

namespace velmora {
namespace {

constexpr int kPageSize = 5;
constexpr int kShortenedLength = 10;

std::string Shortened(const std::string& name, int longest) {
    // Length is counted in UTF-16 units, so a character outside the basic plane, such as most
    // emoji, counts as two.
    if (Utf16Length(name) <= longest) return name;
    return Utf16Prefix(name, kShortenedLength) + "...";
}

} // namespace

GalleryAlbumPtr GalleryAlbum::Parse(const Json& album) {
    // `photos` starts empty here; `photos_count` is the server's figure and may differ from the
    // number of photos loaded.
    auto record = std::make_shared<GalleryAlbum>();
    record->id = album.TryGetInt("id");
    record->photos_count = album.TryGetInt("photos_count");
    record->name = PlayerText(album["name"]);
    record->album_cover_url = album.TryGetString("coverThumb");
    record->type = album.TryGetInt("type");
    return record;
}

std::string GalleryAlbum::CountText() const {
    // The count is not capped: 53 photos would read "53/50".
    return std::to_string(photos_count) + "/" + std::to_string(MaxPhotosInAlbumCount);
}

std::vector<GalleryAlbumPtr> ParseAlbums(const Json& page) {
    std::vector<GalleryAlbumPtr> albums;
    for (const Json& album : page["albums"].Items()) albums.push_back(GalleryAlbum::Parse(album));
    return albums;
}

GalleryAlbumPtr FindAlbum(const std::vector<GalleryAlbumPtr>& albums, int id) {
    // The projection dereferences each pointer, so the list must hold no null entry.
    const auto found = std::ranges::find(albums, id, &GalleryAlbum::id);
    return found == albums.end() ? nullptr : *found;
}

int IndexOfAlbum(const std::vector<GalleryAlbumPtr>& albums, const GalleryAlbumPtr& album) {
    // Compares pointers, not ids: a second record parsed from the same album is not found.
    const auto found = std::ranges::find(albums, album);
    return found == albums.end() ? -1 : static_cast<int>(found - albums.begin());
}

int PagesFor(int count) {
    // Rounds up: 11 records give (11 + 4) / 5 = 3 pages, 10 give 14 / 5 = 2.
    return count <= 0 ? 0 : (count + kPageSize - 1) / kPageSize;
}

std::string FormatAlbumName(const std::string& name) {
    return Shortened(name, kShortenedLength);
}

std::string FormatPhotoName(const std::string& name) {
    return Shortened(name, 25);
}

} // namespace velmora
