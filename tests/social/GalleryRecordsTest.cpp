/*
 * Checks the gallery's and camera's data helpers on their own, with no panel and no server: JSON
 * goes in, and the records, rows, short names and numbers that the cells and requests use come
 * out.
 */
#include <gtest/gtest.h>

#include "social/gallery/camera/CameraItemData.h"
#include "social/gallery/camera/CameraPopupController.h"
#include "social/gallery/records/GalleryAlbum.h"
#include "social/gallery/records/GalleryRows.h"

namespace velmora {
namespace {

TEST(GalleryPhoto, TakesItsAddressFromUrlElseFromTheStorageAndKeepsOneOfEachId) {
    std::vector<GalleryPhotoPtr> photos;
    // The entry under key "5" repeats id 3, so it is dropped by its id, not its key: two photos
    // are added and the first "3" keeps its name. The photo without a url gets storage path,
    // "/photos/" and file name joined, while a given url is taken as it is. An empty album_id
    // reads as 0.
    const Json page = Json::Parse(R"({"photos": {
        "3": {"id": "3", "album_id": "", "name": "Tom &amp; Jerry", "photo": "a.jpg", "type": "1", "sort_id": "9"},
        "4": {"id": "4", "album_id": "12", "name": "Both", "photo": "b.jpg", "url": "img/b.jpg", "type": "3"},
        "5": {"id": "3", "album_id": "", "name": "Again", "photo": "c.jpg"}}})");
    EXPECT_EQ(AppendPhotos(photos, page, "http://pics/2001"), 2);
    ASSERT_EQ(photos.size(), 2u);
    EXPECT_EQ(photos[0]->album_id, 0);
    EXPECT_EQ(photos[0]->name, "Tom & Jerry");
    EXPECT_EQ(photos[0]->photo_url, "http://pics/2001/photos/a.jpg");
    EXPECT_EQ(photos[0]->sort_id, 9);
    EXPECT_EQ(photos[1]->album_id, 12);
    EXPECT_EQ(photos[1]->file, "b.jpg");
    EXPECT_EQ(photos[1]->photo_url, "img/b.jpg");
    // An empty page may come as an empty list.
    EXPECT_EQ(AppendPhotos(photos, Json::Parse(R"({"photos": []})"), ""), 0);
}

TEST(GalleryAlbum, ReadsAlbumsInTheirOrderAndCountsPagesOfFive) {
    const std::vector<GalleryAlbumPtr> albums = ParseAlbums(Json::Parse(R"({"albums": [
        {"id": "7", "name": "&lt;b&gt;Paris&lt;/b&gt;", "coverThumb": "c.jpg", "photos_count": "7", "type": "2"},
        {"id": "2", "name": "Rome", "coverThumb": "", "photos_count": "0", "type": "1"}]})"));
    ASSERT_EQ(albums.size(), 2u);
    EXPECT_EQ(albums[0]->name, "<b>Paris</b>");
    // The 50 does not come from the answer; it is the fixed limit that the text shows.
    EXPECT_EQ(albums[0]->CountText(), "7/50");
    EXPECT_EQ(albums[0]->type, 2);
    EXPECT_TRUE(albums[1]->photos.empty());
    EXPECT_EQ(IndexOfAlbum(albums, FindAlbum(albums, 2)), 1);
    EXPECT_EQ(FindAlbum(albums, 3), nullptr);
    // A started page counts as a whole one: 11 photos need 5, 5 and 1, so three pages, while an
    // empty album has none.
    for (const auto& [count, pages] : {std::pair{0, 0}, {1, 1}, {5, 1}, {10, 2}, {11, 3}})
        EXPECT_EQ(PagesFor(count), pages);
}

// Both kinds are cut to ten characters plus dots, but from different lengths on: an album name as
// soon as it passes ten, a photo name when it passes 25. A photo name of 26 therefore shows
// shorter than one of 25.
TEST(GalleryNames, CellsCutLongNamesToTenCharacters) {
    EXPECT_EQ(FormatAlbumName("Ten chars!"), "Ten chars!");
    EXPECT_EQ(FormatAlbumName("Eleven char"), "Eleven cha...");
    EXPECT_EQ(FormatPhotoName(std::string(25, 'a')), std::string(25, 'a'));
    EXPECT_EQ(FormatPhotoName(std::string(26, 'a')), std::string(10, 'a') + "...");
    // Characters, not bytes.
    EXPECT_EQ(FormatAlbumName("ليالي الصيف الحلوة"), "ليالي الصي...");
}

TEST(GalleryRows, PairTheRecordsAndLeaveTheLastRightSideEmptyForAnOddCount) {
    std::vector<GalleryPhotoPtr> photos;
    for (int id = 1; id <= 3; ++id) photos.push_back(std::make_shared<GalleryPhoto>(GalleryPhoto{.id = id}));
    // The options given here are copied into the rows, where a cell can read whose gallery it
    // shows.
    const std::vector<PhotosRow> rows = BuildPhotoRows(photos, {.isMyLady = false});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->RightPhoto->id, 2);
    EXPECT_EQ(rows[1]->LeftPhoto->id, 3);
    EXPECT_EQ(rows[1]->RightPhoto, nullptr);
    EXPECT_FALSE(rows[1]->isMyLady);
}

// The presence of the "unlocked" key decides, not its value, so "0" and false both unlock. The
// third entry has no such key and is locked, with its level, price and currency read from strings.
TEST(CameraItemData, AnUnlockedKeyOfAnyValueUnlocksAndALockedOneHasItsPrice) {
    const Json answer = Json::Parse(R"({"backgrounds": [
        {"id": "1", "thumb_url": "t1", "url": "u1", "unlocked": "0"},
        {"id": "2", "thumb_url": "t2", "url": "u2", "unlocked": false},
        {"id": "3", "thumb_url": "t3", "url": "u3", "min_level": "30", "price": "60", "currency": "3"}]})");
    const auto& entries = answer["backgrounds"].Items();
    EXPECT_TRUE(CameraItemData::ParseBackground(entries[0])->unlocked);
    EXPECT_TRUE(CameraItemData::ParseBackground(entries[1])->unlocked);
    const CameraItemPtr locked = CameraItemData::ParseBackground(entries[2]);
    EXPECT_FALSE(locked->unlocked);
    EXPECT_EQ(locked->minLevel, 30);
    EXPECT_EQ(locked->price, 60);
    EXPECT_EQ(locked->currencyType, Resource::Diamonds);
    EXPECT_EQ(CameraItemData::NoBackground()->id, "-1");
}

// 0.123 is 12.3 percent and goes up to 13, while an exact 50 stays. A scroll past the end, such as
// 1.2, is held at 100.
TEST(CameraPopupController, SendsTheBackgroundsScrollAsAWholePercentRoundedUp) {
    for (const auto& [position, percent] : {std::pair{0.f, 0}, {0.123f, 13}, {0.5f, 50}, {1.f, 100}, {1.2f, 100}})
        EXPECT_EQ(CameraPopupController::OffsetLeft(position), percent) << position;
}

} // namespace
} // namespace velmora
