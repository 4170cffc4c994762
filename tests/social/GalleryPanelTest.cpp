/*
 * Drives the gallery popup against a scripted server: a test calls the popup's click handlers,
 * answers the requests they cause by route, lets time run, and then checks the popup's lists or
 * the fields it sent. Open comes first, because it answers the settings, the first photos and the
 * first albums that the later steps build on. Several tests change the popup's selection or cell
 * between a request and its answer, to prove that an answer works on the record it was asked for.
 */
#include "core/state/PlayerData.h"
#include "engine/ui/InputField.h"
#include "social/gallery/lists/GalleryAlbumCell.h"
#include "social/gallery/lists/GalleryPhotoCell.h"
#include "social/gallery/panel/GalleryPopupController.h"
#include "support/shell/ShellTest.h"
#include "ui_kit/dialogs/ConfirmationPopupController.h"

namespace velmora {
namespace {

// Writes a server page of photos with the ids from firstId on, keyed by id. PhotosPage(201, 2,
// false, 2) holds photos 201 and 202 of album 2. An albumId of 0 is written as an empty string,
// the form of a photo that is in no album.
std::string PhotosPage(int firstId, int count, bool hasMore, int albumId = 0) {
    std::string photos;
    for (int id = firstId; id < firstId + count; ++id) {
        if (!photos.empty()) photos += ",";
        photos += fmt::format(R"("{0}": {{"id": "{0}", "album_id": "{1}", "name": "P{0}", "photo": "p{0}.jpg",
                                 "type": "1"}})",
                              id, albumId ? std::to_string(albumId) : "");
    }
    // Doubled braces are literal ones to fmt, so the run around the last placeholder puts the
    // photos inside an object. The bool prints as true or false, which is valid JSON as it stands.
    return fmt::format(R"({{"storage_path": "http://pics", "has_more": {}, "photos": {{{}}}}})", hasMore, photos);
}

/// Her own gallery, with three albums of which the first holds twelve photos.
class GalleryPanelTest : public ShellTest {
protected:
    // The lady opened is the one in PlayerData, which makes the gallery her own. Without a
    // callback the popup opens for viewing; with one it serves to choose a photo.
    GalleryPopupController& Open(PhotoCallback photoSelected = {}) {
        PlayerData.lady_id = 2001;
        PlayerData.playerId = "1001";
        RunFor(0.5);
        gui.OpenGallery("2001", "1001", false, std::move(photoSelected));
        RunFor(0.1);
        // The photo plan has id 1 and the album plan id 9, so a purchase request shows which tab's
        // plans were on offer.
        Answer("gallery/get/settings", R"({"available_photos": "3", "available_albums": "1", "total_photos": "20",
            "total_albums": "4", "photos_count": "17", "albums_count": "3",
            "slotPlanPictures": {"1": {"id": 1, "slots": 5, "credits": 30}},
            "slotPlanAlbums": {"9": {"id": 9, "slots": 1, "credits": 20}}})");
        Answer("gallery/get/next/photos", PhotosPage(1, 5, false));
        Answer("gallery/get/next/albums", R"({"hasMore": false, "albums": [
            {"id": "1", "name": "Paris", "coverThumb": "", "photos_count": "12", "type": "1"},
            {"id": "2", "name": "Rome", "coverThumb": "", "photos_count": "2", "type": "1"},
            {"id": "3", "name": "Mine", "coverThumb": "", "photos_count": "0", "type": "2"}]})");
        RunFor(0.5);
        GalleryPopupController* gallery = FindAnywhere<GalleryPopupController>();
        EXPECT_TRUE(gallery);
        return *gallery;
    }

    // Leaves the request for the album's photos unanswered when it has not been loaded before; the
    // caller answers it with a page. The false marks a plain visit, while true picks the album as
    // the target of a move.
    void OpenAlbum(GalleryPopupController& gallery, int albumId) {
        gallery.OnAlbumsClick();
        RunFor(0.5);
        gallery.OnSigleAlbumClick(albumId, false);
        RunFor(0.5);
    }

    // Searches from the newest request back, answered or not, so a repeated route gives its latest
    // use. Throwing ends the test at once when no request matches.
    FakeHttp::Exchange& Last(std::string_view route) {
        for (auto exchange = http.sent.rbegin(); exchange != http.sent.rend(); ++exchange)
            if (exchange->request.url.find(route) != std::string::npos) return *exchange;
        throw std::runtime_error("not sent");
    }
};

// Album 1 has twelve photos, so three pages of five, and one page of it is loaded. Album 2 then
// ends with no more photos. If its paging state stayed in the shared scroller after the step back,
// photos six to twelve of album 1 could not be reached.
TEST_F(GalleryPanelTest, AnAlbumFromTheCacheGoesOnFromItsOwnPageNotFromTheLastAlbums) {
    GalleryPopupController& gallery = Open();
    OpenAlbum(gallery, 1);
    Answer("gallery/get/next/photos", PhotosPage(101, 5, true, 1));
    gallery.OnClickNextAlbum();
    Answer("gallery/get/next/photos", PhotosPage(201, 2, false, 2));
    EXPECT_FALSE(gallery.photosInAlbumScroller.hasMorePhotos);

    // No answer is scripted for this step: the five photos and the paging values have to come from
    // what was kept of album 1.
    gallery.OnClickPreviousAlbum();
    EXPECT_EQ(gallery.currentAlbumViewed->id, 1);
    EXPECT_TRUE(gallery.photosInAlbumScroller.hasMorePhotos);
    EXPECT_EQ(gallery.photosInAlbumScroller.pagesCount, 3);
    EXPECT_EQ(gallery.photosInAlbumScroller.currentPage, 1);
    EXPECT_EQ(gallery.photosInAlbum.size(), 5u);
}

TEST_F(GalleryPanelTest, ADeleteAnswerRemovesTheAlbumItWasAskedFor) {
    GalleryPopupController& gallery = Open();
    gallery.OpenAlbumExtendedOption(1, gallery.node);
    gallery.OnDeleteOnlyAlbum();
    // Opening the options of album 2 moves the selection while the delete of album 1 is on its
    // way. Albums 2 and 3 must remain, which puts id 2 in front.
    gallery.OpenAlbumExtendedOption(2, gallery.node);
    Answer("gallery/delete/album", R"({"status": "1"})");
    ASSERT_EQ(gallery.Albums.size(), 2u);
    EXPECT_EQ(gallery.Albums[0]->id, 2);
    EXPECT_TRUE(gallery.shouldPhotosChange);
}

TEST_F(GalleryPanelTest, ACoverThatArrivesAfterItsCellShowsAnotherAlbumIsNotPutOnIt) {
    GalleryPopupController& gallery = Open();
    gallery.OnAlbumsClick();
    RunFor(0.5);
    auto* cell = FindAnywhere<GalleryAlbumsRowCellView>();
    ASSERT_TRUE(cell);
    const auto albumWithCover = [](int id) {
        auto album = std::make_shared<GalleryAlbum>();
        album->id = id;
        album->photos_count = 3;
        album->album_cover_url = fmt::format("http://pics/cover-{}.jpg", id);
        return album;
    };
    // Two albums fill one row, so front() is the whole list and both sides of the cell get a
    // cover.
    const std::vector<AlbumsRow> first = BuildAlbumRows({albumWithCover(7), albumWithCover(8)}, {});
    const std::vector<AlbumsRow> second = BuildAlbumRows({albumWithCover(9), albumWithCover(10)}, {});
    // The second Populate follows at once, while the covers of albums 7 and 8 are still being
    // fetched. The late answers must leave both sides hidden, since the cell now stands for albums
    // 9 and 10.
    cell->Populate(first.front());
    cell->Populate(second.front());
    for (const char* cover : {"cover-7", "cover-8"}) http.Waiting(cover).Answer("not a picture");
    RunFor(0.2);
    EXPECT_EQ(cell->leftImage->Alpha(), 0);
    EXPECT_EQ(cell->rightImage->Alpha(), 0);
    // Even a body that is no picture ends the wait for the right cover, so an alpha of 1 means
    // that the slot has finished waiting, not that it has an image.
    for (const char* cover : {"cover-9", "cover-10"}) http.Waiting(cover).Answer("not a picture");
    RunFor(0.2);
    EXPECT_EQ(cell->leftImage->Alpha(), 1);
    EXPECT_EQ(cell->rightImage->Alpha(), 1);
}

TEST_F(GalleryPanelTest, APhotoThatNeverComesStillEndsItsSlotsWait) {
    Open();
    auto* cell = FindAnywhere<GalleryPhotosRowCellView>();
    ASSERT_TRUE(cell);
    ASSERT_EQ(cell->leftImage->Alpha(), 0);
    // Photo 1 is the first of the opening page, which puts it in the left slot of the first row.
    Fail("p1.jpg", HttpResponse::State::TimedOut);
    RunFor(0.2);
    EXPECT_EQ(cell->leftImage->Alpha(), 1);
    EXPECT_FALSE(cell->node->Find("leftLoading")->IsActive());
}

TEST_F(GalleryPanelTest, AStepToTheLastAlbumAsksForMoreAndTheirPageLetsHerStepOn) {
    GalleryPopupController& gallery = Open();
    // Open's album page said that there were no more, so the flag is raised by hand to make the
    // popup ask for a second page.
    gallery.albumsScroller.hasMoreAlbums = true;
    OpenAlbum(gallery, 2);
    Answer("gallery/get/next/photos", PhotosPage(201, 2, false, 2));
    // Goes from album 2 to album 3, the last one loaded. Forward stays off until the next page
    // brings album 4, and the page asked for is 2 because Open took the first.
    gallery.OnClickNextAlbum();
    RunFor(0.2);
    Answer("gallery/get/next/photos", R"({"has_more": false, "photos": []})");
    Button& forward = *gallery.node->Find("goBtnForwardToAlbum")->Get<Button>();
    EXPECT_FALSE(forward.IsActive());
    EXPECT_EQ(Last("gallery/get/next/albums").Field("pageNum"), "2");
    Answer("gallery/get/next/albums", R"({"hasMore": false, "albums": [
        {"id": "4", "name": "Nice", "coverThumb": "", "photos_count": "1", "type": "1"}]})");
    RunFor(0.2);
    EXPECT_TRUE(forward.IsActive());
    gallery.OnClickNextAlbum();
    RunFor(0.2);
    EXPECT_EQ(gallery.currentAlbumViewed->id, 4);
}

// A photo's name may have twenty letters and an album's fifty, in Arabic as in English.
TEST_F(GalleryPanelTest, ANameIsWarnedOfOnlyWhenItHasMoreLettersThanItsLimit) {
    GalleryPopupController& gallery = Open();
    gallery.TogglePhotoExtendedOptions(1, gallery.node);
    gallery.OnPhotoRename();
    RunFor(0.5);
    auto& input = *gallery.node->Find("renameInput")->Get<InputField>();
    const Label& rule = *gallery.node->Find("txtNameRule")->Get<Label>();
    // The Arabic name has 19 characters but 36 bytes in UTF-8, so a limit of 20 counted in bytes
    // would warn of it wrongly. An empty name is warned of too.
    const std::pair<std::string, bool> names[] = {
        {"صورة الشاطئ الجميلة", false}, {std::string(20, 'a'), false}, {std::string(21, 'a'), true}, {"", true}};
    for (const auto& [name, warns] : names) {
        input.SetText(name);
        gallery.OnNameChanged();
        RunFor(0.6);
        EXPECT_EQ(!rule.Text().empty(), warns) << name;
    }
}

TEST_F(GalleryPanelTest, APhotoDeleteAnswerTakesOutThePhotoItWasAskedFor) {
    GalleryPopupController& gallery = Open();
    OpenAlbum(gallery, 1);
    Answer("gallery/get/next/photos", PhotosPage(101, 5, true, 1));
    gallery.TogglePhotoExtendedOptions(102, gallery.node);
    gallery.OnPhotoDelete();
    RunFor(0.5);
    // The delete request is expected after this confirmation, not after OnPhotoDelete alone.
    FindAnywhere<ConfirmationPopupController>()->OnClickOk();
    RunFor(0.2);
    EXPECT_EQ(Last("gallery/delete/photo").Field("id"), "102");
    // Another photo's options, opened while the answer is on its way.
    gallery.TogglePhotoExtendedOptions(104, gallery.node);
    Answer("gallery/delete/photo", R"({"status": "1"})");
    RunFor(0.2);
    EXPECT_FALSE(FindPhoto(gallery.photosInAlbum, 102));
    EXPECT_TRUE(FindPhoto(gallery.photosInAlbum, 104));
    EXPECT_EQ(gallery.photosInAlbum.size(), 4u);
    // The count is the album's total, 12 less 1, and not the four photos that are left in the
    // loaded list.
    EXPECT_EQ(gallery.currentAlbumViewed->photos_count, 11);
}

TEST_F(GalleryPanelTest, EveryMoveAnswerTakesTheAlbumRowsOutOfSelectMode) {
    // The first answer is a refusal with its reason, the second has no status at all. Select mode
    // must end after both, or the next tap on an album would still count as a move.
    for (const char* answer : {R"({"status": "0", "message": "This album is full."})", R"({})"}) {
        GalleryPopupController& gallery = Open();
        gallery.TogglePhotoExtendedOptions(1, gallery.node);
        gallery.OnPhotoMove();
        RunFor(0.5);
        ASSERT_FALSE(gallery.albumsScroller.data.empty());
        EXPECT_TRUE(gallery.albumsScroller.data.front()->selectMode);
        gallery.OnSigleAlbumClick(2, true);
        EXPECT_EQ(Last("gallery/move/to/album").Field("albumId"), "2");
        Answer("gallery/move/to/album", answer);
        EXPECT_FALSE(gallery.isSelectMode) << answer;
        // The rows carry a flag of their own, so clearing the popup's flag alone would leave them
        // choosing.
        for (const AlbumsRow& row : gallery.albumsScroller.data) EXPECT_FALSE(row->selectMode) << answer;
        // The popup gets time to go away, so that the next round's Open finds the new one.
        gallery.Close();
        RunFor(1);
    }
}

TEST_F(GalleryPanelTest, APhotoTakenOutOfAPartlyLoadedAlbumLowersItsCountByOne) {
    GalleryPopupController& gallery = Open();
    OpenAlbum(gallery, 1);
    Answer("gallery/get/next/photos", PhotosPage(101, 5, true, 1));
    gallery.TogglePhotoExtendedOptions(102, gallery.node);
    gallery.OnPhotoMoveFromAlbum();
    EXPECT_EQ(Last("gallery/remove/from/album").Field("photo_id"), "102");
    Answer("gallery/remove/from/album", R"({"status": "1"})");
    ASSERT_TRUE(gallery.currentAlbumViewed);
    // Five of twelve photos are loaded: the total goes down to 11 and must not be recounted from
    // the list, which would give 4.
    EXPECT_EQ(gallery.currentAlbumViewed->photos_count, 11);
    EXPECT_EQ(gallery.photosInAlbum.size(), 4u);
}

TEST_F(GalleryPanelTest, TheSlotsPopupForgetsTheLastChoiceAndOffersThePlansOfTheTabShown) {
    PlayerData.diamonds = 100;
    GalleryPopupController& gallery = Open();
    gallery.OnAddSlotsClick();
    // The index is a place in the plans on show, not a plan id: 0 gives plan 1 among the photo
    // plans and plan 9 among the album plans.
    gallery.OnSlotClick(0);
    gallery.OnBuySlotClick();
    gallery.OnBuySlotClick();
    EXPECT_EQ(Last("gallery/purchase/photo").Field("plan_id"), "1");
    Answer("gallery/purchase/photo", R"({"status": "1"})");
    gallery.OnAlbumsClick();
    RunFor(0.5);
    gallery.OnAddSlotsClick();
    EXPECT_FALSE(gallery.currentSlotSelected);
    // With the old choice forgotten, a buy click must send nothing, so the number of requests
    // stays the same.
    const size_t sent = http.sent.size();
    gallery.OnBuySlotClick();
    EXPECT_EQ(http.sent.size(), sent);
    gallery.OnSlotClick(0);
    gallery.OnBuySlotClick();
    EXPECT_EQ(Last("gallery/purchase/album").Field("plan_id"), "9");
}

TEST_F(GalleryPanelTest, AChoosingCallerGetsTheTappedPhotoInPlaceOfItsPreview) {
    std::vector<std::string> chosen;
    GalleryPopupController& gallery = Open(
        {owner, [&chosen](const std::string& file, const std::string& url) { chosen.push_back(file + " " + url); }});
    // Choosing closes the popup and destroys it, after which the plain reference dangles. The Ref
    // turns empty instead and can still be tested.
    const Ref<GalleryPopupController> shown = &gallery;
    gallery.OnSinglePhotoClick(3, nullptr);
    RunFor(1);
    // The caller gets the bare file name and the full address, built from the storage path, and
    // gets them once.
    EXPECT_EQ(chosen, (std::vector<std::string>{"p3.jpg http://pics/photos/p3.jpg"}));
    EXPECT_FALSE(shown);
}

} // namespace
} // namespace velmora
