/*
 * Drives the camera panel through the shell with a fake HTTP layer, where each test decides when
 * an answer arrives. Open brings up the panel, Answer feeds it a reply, and RunFor lets time pass
 * for animations and routines. The tests then look at the requests sent and at the photos that
 * reached the caller.
 */
#include "core/state/PlayerData.h"
#include "social/gallery/camera/CameraPopupController.h"
#include "support/shell/ShellTest.h"

namespace velmora {
namespace {

// The one background has a price, and there is no boyfriend or pet, so the panel finds nothing it
// can use at once.
constexpr char kLockedOnly[] = R"({"backgrounds": [
    {"id": "5", "thumb_url": "t5", "url": "u5", "min_level": "1", "price": "30", "currency": "3"}],
    "boyfriend": {}, "pets": {}})";

class CameraPanelTest : public ShellTest {
protected:
    // Time has to run after OpenCamera before the panel is looked up. Without a callback the
    // camera is opened for no particular caller.
    CameraPopupController& Open(PhotoCallback callback = {}) {
        RunFor(0.5);
        gui.OpenCamera(std::move(callback));
        RunFor(0.1);
        CameraPopupController* camera = FindAnywhere<CameraPopupController>();
        EXPECT_TRUE(camera);
        return *camera;
    }

    // Counts by a part of the URL, over every request sent so far, whether answered or not.
    size_t Sent(std::string_view route) const {
        return std::ranges::count_if(http.sent, [route](const FakeHttp::Exchange& exchange) {
            return exchange.request.url.find(route) != std::string::npos;
        });
    }

    std::vector<std::string> photos;
};

TEST_F(CameraPanelTest, WithNothingUnlockedThePhotoHasNoBackgroundAndCanStillBeTaken) {
    CameraPopupController& camera = Open();
    Answer("gallery/get/info", kLockedOnly);
    RunFor(1);
    ASSERT_TRUE(camera.currentBackground);
    // The id "-1" marks the empty background inside the panel. It must not go out as the photo's
    // bg_id, which is checked below.
    EXPECT_EQ(camera.currentBackground->id, "-1");
    EXPECT_FALSE(camera.buttonLock);
    camera.OnTakePictureClick();
    ASSERT_EQ(Sent("gallery/take/photo"), 1u);
    EXPECT_EQ(http.Waiting("gallery/take/photo").Field("bg_id"), "");
}

TEST_F(CameraPanelTest, AChoosingCallerGetsThePhotoOnlyOnceTheAnswerHasComeAfterTheAnimation) {
    CameraPopupController& camera =
        Open({owner, [this](const std::string& file, const std::string& url) { photos.push_back(file + " " + url); }});
    // A Ref turns false once the panel is destroyed, which a plain reference cannot tell. It is
    // taken while the panel lives and read again at the end.
    const Ref<CameraPopupController> shown = &camera;
    Answer("gallery/get/info", kLockedOnly);
    RunFor(1);
    camera.OnTakePictureClick();
    // Two seconds let the animation end while the answer is held back, so the panel must still be
    // there and the caller must have nothing.
    RunFor(2);
    EXPECT_TRUE(shown) << "The panel waits for the answer";
    EXPECT_TRUE(photos.empty());
    Answer("gallery/take/photo", R"({"status": "1", "filename": "p9.jpg", "imageUrl": "http://pics/p9.jpg"})");
    RunFor(1);
    EXPECT_EQ(photos, (std::vector<std::string>{"p9.jpg http://pics/p9.jpg"}));
    EXPECT_FALSE(shown);
}

TEST_F(CameraPanelTest, AChoosingCallerGetsNothingForARefusedPhotoAndTheGalleryOffersSlots) {
    CameraPopupController& camera =
        Open({owner, [this](const std::string& file, const std::string&) { photos.push_back(file); }});
    Answer("gallery/get/info", kLockedOnly);
    RunFor(1);
    camera.OnTakePictureClick();
    // Here the answer comes before the animation has had time to run, and it is a refusal. The
    // caller gets no photo, and the flag for buying slots leads to one request for the gallery's
    // settings.
    Answer("gallery/take/photo", R"({"status": "0", "message": "Full.", "show_buy_photo_slots": "true"})");
    RunFor(2);
    EXPECT_TRUE(photos.empty());
    EXPECT_EQ(Sent("gallery/get/settings"), 1u);
}

} // namespace
} // namespace velmora
