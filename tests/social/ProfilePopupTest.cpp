/*
 * Tests the profile popup and the views it carries: podium stars, comments, backgrounds, cars and
 * the abuse report panel. Handlers are called directly and the fake server's requests are answered
 * by hand, often late, after the lady, the tab or the selection has changed, to check that an
 * answer lands only where it belongs. RunFor lets requests go out and animations play between
 * steps. http.Waiting throws when no such request is pending, and the tests use that to show that
 * nothing was sent.
 */
#include <gtest/gtest.h>

#include "core/pictures/IconsManager.h"
#include "core/state/PlayerData.h"
#include "core/views/DownloadedImageHandler.h"
#include "engine/ui/Label.h"
#include "platform/pictures/PictureCodec.h"
#include "social/abuse/AbuseReportController.h"
#include "social/comments/CommentController.h"
#include "social/comments/CommentView.h"
#include "social/gallery/camera/CameraItemCellView.h"
#include "social/profile/PodiumVote.h"
#include "social/profile/ProfileBackgroundPicker.h"
#include "social/profile/ProfileCompanionViews.h"
#include "social/profile/ProfileInfoView.h"
#include "social/profile/ProfilePopupController.h"
#include "social/profile/ProfilePopupSubheaderController.h"
#include "support/shell/ShellTest.h"
#include "ui_kit/dialogs/ConfirmationPopupController.h"
#include "ui_kit/dialogs/ErrorPopupController.h"
#include "ui_kit/thumbs/ItemThumbView.h"

namespace velmora {
namespace {

// Derives everything from a four-digit lady id: lady 2133 belongs to player 1133, and her last two
// digits, 33, become both her style and her arena wins, so a test can tell whose numbers are on
// screen. The text in extra lands inside the podium object, not at the top level, and must start
// with a comma.
std::string ProfileOf(const std::string& ladyId, const std::string& extra = "") {
    const std::string playerId = std::to_string(std::stoi(ladyId) - 1000);
    return R"({"player_id":")" + playerId + R"(","lady_id":")" + ladyId + R"(","lady_name":"Lady )" + ladyId +
           R"(","lady_level":"19","lady_image_url":"","boyfriend_image_url":"","register_date":"2026-01-02 10:00:00",
        "boyfriend":false,"pet":false,"cars_count":"0","guild_id":false,"arena_duels_total":"9",
        "arena_duels_won":")" +
           ladyId.substr(2) + R"(","arena_rank":"1","arena_division_name":"B","arena_division_id":"2",
        "beauty_pageant_duels":"3","beauty_pageant_duels_won":"1","beauty_pageant_rank":"5",
        "beauty_pageant_division_name":"G","beauty_pageant_division_id":"14","player_connection":"0","popularity":{"style":")" +
           ladyId.substr(2) + R"("},
        "podiums":{"weekly":null,"monthly":null,"apartment":null,"can_vote":null},
        "podium":{"rating":"10","hasWonAllPrizes":"False","availableVoteRatings":["1","2","3"])" +
           extra + "}}";
}

class ProfilePopupTest : public ShellTest {
protected:
    // Makes lady 2001 the player's own, with the same offset of 1000 that ProfileOf uses, so
    // Open("2001") shows her own profile and other ids show someone else's.
    ProfilePopupTest() {
        PlayerData.playerId = "1001";
        PlayerData.lady_id = 2001;
        PlayerData.level = 1;
        RunFor(0.5);
    }

    // Takes a lady from the click to a loaded profile, checking on the way that the request names
    // her. The result is whatever popup is the current instance, so a reference from an earlier
    // Open shouldn't be relied on after another one.
    ProfilePopupController& Open(const std::string& ladyId, const std::string& extra = "") {
        gui.OpenProfileByLadyId(ladyId);
        RunFor(0.5);
        EXPECT_EQ(http.Waiting("player/get/profile/by/lady/id").Field("lady_id"), ladyId);
        Answer("player/get/profile/by/lady/id", ProfileOf(ladyId, extra));
        RunFor(0.5);
        return *ProfilePopupController::instance;
    }

    // Comments are counted by player id, not lady id, so lady 2104 is expected as 1104. The body
    // is a bare number.
    void AnswerPages(const std::string& playerId, int pages) {
        EXPECT_EQ(http.Waiting("pages/count").Field("id"), playerId);
        Answer("pages/count", std::to_string(pages));
    }

    /// A page of `count` comments of Camille's, the first of them `firstId`.
    static std::string Page(const std::string& firstId, int count = 1) {
        std::string comments;
        for (int index = 0; index < count; ++index) {
            if (index > 0) comments += ",";
            // Ids run on from firstId, so Page("30", 3) holds 30, 31 and 32.
            comments += R"({"id":")" + std::to_string(std::stoi(firstId) + index) +
                        R"(","lady_id":"2102","lady_name":"Camille","comment":"Hi","created_on":"2026-01-02 10:00:00",
                        "created_on_timestamp":90,"lady_level":"3","reported":"0"})";
        }
        return R"({"server_time_timestamp":100,"comments":[)" + comments + "]}";
    }
};

TEST_F(ProfilePopupTest, AnErrorInPlaceOfAProfileSaysSheIsNotActiveAndItsOkCloses) {
    gui.OpenProfileByLadyId("2104");
    RunFor(0.5);
    Answer("player/get/profile/by/lady/id", R"({"status":"0","message":"Oops"})");
    RunFor(0.5);
    auto* error = FindAnywhere<ErrorPopupController>();
    ASSERT_TRUE(error);
    ASSERT_TRUE(ProfilePopupController::instance);
    // The popup stays open behind the error without a profile; it's the error's OK that closes it.
    EXPECT_FALSE(ProfilePopupController::instance->hasProfile);
    error->OnClickOk();
    RunFor(1);
    EXPECT_FALSE(ProfilePopupController::instance);
}

TEST_F(ProfilePopupTest, AProfileOpenedHiddenLoadsNothingUntilItsOpenerShowsItAndThenFadesInAsAsked) {
    ProfilePopupController* hidden = ProfilePopupController::OpenByLadyId("2104", false);
    ASSERT_TRUE(hidden);
    // A Ref turns false once its node is destroyed, which is how the test later sees that the
    // hidden popup has gone.
    const Ref<Node> first = hidden->node;
    RunFor(0.5);
    EXPECT_FALSE(first->IsActive());
    // Created but not shown, the popup must not have asked for a profile yet.
    EXPECT_THROW(http.Waiting("player/get/profile/by/lady/id"), std::exception);

    // Another opener takes its place, and the hidden one goes.
    ProfilePopupController* shown = ProfilePopupController::OpenByLadyId("2133", false);
    RunFor(0.2);
    EXPECT_FALSE(first);
    // Set before Open, because the fade starts there. With no duration the content is fully
    // visible after 0.05, well before a normal fade would end.
    shown->transitionsDuration = 0;
    shown->Open();
    RunFor(0.05);
    EXPECT_EQ(http.Waiting("player/get/profile/by/lady/id").Field("lady_id"), "2133");
    EXPECT_GE(shown->contentAlphaTween->Factor, 1) << "shown at once";

    // Her own from Home comes at once too; another lady's fades in.
    gui.OpenProfile({.ladyId = "2001", .isAnimated = false});
    RunFor(0.05);
    EXPECT_GE(ProfilePopupController::instance->contentAlphaTween->Factor, 1);
    ProfilePopupController::OpenByLadyId("2104");
    RunFor(0.05);
    // With the default animation the same 0.05 must catch the fade still under way.
    EXPECT_LT(ProfilePopupController::instance->contentAlphaTween->Factor, 1);
}

TEST_F(ProfilePopupTest, ALadyWhoComesInOnTheStatsOrTheGalleryTabIsShownThereAtOnce) {
    ProfilePopupController& popup = Open("2104");
    popup.OnGameStatsTabClick();
    RunFor(0.5);
    // Swaps the lady inside the same popup while the stats tab is open. No tab is clicked
    // afterwards, so the 33 must come from the reload itself.
    popup.ReloadPanel("2133", "1133");
    RunFor(0.2);
    Answer("player/get/profile/by/lady/id", ProfileOf("2133"));
    RunFor(0.5);
    EXPECT_EQ(popup.profileInfoView->node->Find("txtStyleAmount")->Get<Label>()->Text(), "33");
    EXPECT_EQ(popup.LadyName, "Lady 2133");

    ASSERT_TRUE(popup.galleryView);
    popup.OnGalleryTabClick();
    RunFor(0.2);
    EXPECT_EQ(http.Waiting("gallery/get/settings").Field("ladyId"), "2133");
    Answer("gallery/get/settings", "{}");
    // The gallery tab stays open across this reload, so its settings must be asked for again, now
    // for 2104, without another click.
    popup.ReloadPanel("2104", "1104");
    RunFor(0.2);
    Answer("player/get/profile/by/lady/id", ProfileOf("2104"));
    RunFor(0.5);
    EXPECT_EQ(http.Waiting("gallery/get/settings").Field("ladyId"), "2104");
}

// Each league shows its own crown on the stats tab, as the rankings do.
TEST_F(ProfilePopupTest, TheStatsTabCrownsEachLeagueWithItsOwnCrown) {
    const std::pair<const char*, const char*> leagues[] = {{"1", "newbie"},   {"5", "platinum"}, {"6", "amethyst"},
                                                           {"7", "sapphire"}, {"19", "emerald"}, {"18", "ruby"}};
    for (const auto& [id, crown] : leagues) {
        std::string profile = ProfileOf("2104");
        // The 23 characters replaced are exactly the arena_division_id pair with its value 2. If
        // that text changes in ProfileOf, find fails and replace throws.
        profile.replace(profile.find(R"("arena_division_id":"2")"), 23,
                        R"("arena_division_id":")" + std::string(id) + "\"");
        gui.OpenProfileByLadyId("2104");
        RunFor(0.5);
        Answer("player/get/profile/by/lady/id", profile);
        RunFor(0.5);
        // Read again on each pass, since opening the profile anew may have put another popup in
        // place.
        ProfilePopupController& popup = *ProfilePopupController::instance;
        popup.OnGameStatsTabClick();
        RunFor(0.2);
        const Image* shown = popup.profileInfoView->node->Find("imgArenaCrown")->Get<Image>();
        EXPECT_EQ(shown->GetSprite(), IconsManager::GetIconCrown(crown)) << "league " << id;
    }
}

TEST_F(ProfilePopupTest, IgnoringAFriendOffersToBefriendHerAgainAndAsksToBefriend) {
    ProfilePopupController& popup = Open("2104");
    ProfilePopupSubheaderController& header = *popup.subheaderController;
    header.OnClickIgnoreUnignore();
    RunFor(0.5);
    // The request to ignore goes out only once the confirmation is accepted; its type is 2, while
    // befriending below sends 0.
    FindAnywhere<ConfirmationPopupController>()->OnClickOk();
    RunFor(0.2);
    EXPECT_EQ(http.Waiting("connection/add").Field("type"), "2");
    Answer("connection/add", R"({"status":"1"})");
    RunFor(0.2);
    // The sign must offer to befriend as soon as the ignore is accepted, without the profile being
    // loaded again.
    EXPECT_EQ(header.node->Find("txtFollowSign")->Get<Label>()->Text(), "+");
    header.OnClickFollowUnfollow();
    RunFor(0.2);
    EXPECT_EQ(http.Waiting("connection/add").Field("type"), "0");
}

TEST_F(ProfilePopupTest, TheEndOfACoolDownRearmsOnlyTheStarsThatWaitedForIt) {
    // The cool-down of 5 sits in the podium object, where ProfileOf puts its extra text. The run
    // of 6 below outlasts it, so only the rule about her own stars can still hold the vote back.
    ProfilePopupController& own = Open("2001", R"(,"isAvailableVoting":{"status":"0","time_left":"5"})");
    own.podiumVote->votingStars.at(0)->OnClickVotingStar();
    RunFor(6);
    own.podiumVote->votingStars.at(0)->OnClickVotingStar();
    RunFor(0.2);
    EXPECT_THROW(http.Waiting("contest/podium/vote"), std::exception) << "her own stars never vote";

    ProfilePopupController& other = Open("2104", R"(,"isAvailableVoting":{"status":"0","time_left":"5"})");
    // Pressed during the cool-down, the star opens a dialog instead of voting; the same star
    // pressed after the cool-down must vote.
    other.podiumVote->votingStars.at(0)->OnClickVotingStar();
    RunFor(0.5);
    EXPECT_THROW(http.Waiting("contest/podium/vote"), std::exception) << "the limit dialog opens";
    RunFor(6);
    other.podiumVote->votingStars.at(0)->OnClickVotingStar();
    RunFor(0.2);
    // The star at index 0 votes 3, the highest of the available ratings 1, 2 and 3, not the
    // lowest.
    EXPECT_EQ(http.Waiting("contest/podium/vote").Field("rating"), "3");
}

// The last lady's rating badge goes while the next loads, and a popup that names nobody opens on her own lady.
TEST_F(ProfilePopupTest, ANextLadyLoadsWithoutTheLastOnesBadgeAndNobodyNamedIsHerOwnLady) {
    ProfilePopupController& popup = Open("2104");
    ASSERT_TRUE(popup.podiumVote->goRatinglabel->IsActive());
    // The next lady's profile is left unanswered here, so the check below sees the popup between
    // two ladies.
    popup.ReloadPanel("2133", "1133");
    RunFor(0.2);
    EXPECT_FALSE(popup.podiumVote->goRatinglabel->IsActive());
    Answer("player/get/profile/by/lady/id", ProfileOf("2133"));
    RunFor(0.5);

    // With no lady id given, the popup must fall back to PlayerData.lady_id, which is 2001.
    gui.OpenProfile({});
    RunFor(0.5);
    EXPECT_EQ(http.Waiting("player/get/profile/by/lady/id").Field("lady_id"), "2001");
}

TEST_F(ProfilePopupTest, AStarVotesNeitherTwiceAtOnceNorForALadyOnHerWayIn) {
    ProfilePopupController& popup = Open("2104");
    popup.podiumVote->votingStars.at(0)->OnClickVotingStar();
    // Pressed before the first star's vote is answered. It must be dropped, not queued: once the
    // first vote is answered, nothing may be waiting.
    popup.podiumVote->votingStars.at(1)->OnClickVotingStar();
    RunFor(0.2);
    EXPECT_EQ(http.Waiting("contest/podium/vote").Field("rating"), "3");
    Answer("contest/podium/vote", R"({"status":"1"})");
    RunFor(0.2);
    EXPECT_THROW(http.Waiting("contest/podium/vote"), std::exception) << "one vote while one is in flight";

    // The popup already names the next lady: the stars of the last one wait for hers.
    popup.ReloadPanel("2133", "1133");
    popup.podiumVote->votingStars.at(0)->OnClickVotingStar();
    RunFor(0.2);
    EXPECT_THROW(http.Waiting("contest/podium/vote"), std::exception);
}

TEST_F(ProfilePopupTest, APageForAnotherLadyOrForAHiddenFeedIsDroppedAndTheFeedStartsAgain) {
    ProfilePopupController& popup = Open("2104");
    popup.OnSocialTabClick();
    RunFor(0.2);
    // The feed loads in two stages, the page count first and then a page of comments, and the test
    // stops it between or after them to create late answers.
    AnswerPages("1104", 1);
    RunFor(0.2);
    // She leaves the tab before the page comes: the page is dropped, and opening the tab again starts over.
    popup.OnProfileTabClick();
    RunFor(0.2);
    Answer("player/get/profile/comments", Page("1"));
    RunFor(0.5);
    CommentController& feed = *popup.commentsController;
    // Both flags must be clear. A feed that thought itself initialized would not start over, and
    // one that thought it was still loading could refuse the next page.
    EXPECT_FALSE(feed.initialized);
    EXPECT_FALSE(feed.isNewCommentDataBeingLoaded);
    popup.OnSocialTabClick();
    RunFor(0.2);
    AnswerPages("1104", 1);
    RunFor(0.2);
    EXPECT_EQ(http.Waiting("player/get/profile/comments").Field("page"), "1");

    // A lady of one page, then another: the next lady's pages are asked for, and the first one's late page is not hers.
    popup.ReloadPanel("2133", "1133");
    RunFor(0.2);
    // This is the answer to the page asked for lady 2104, arriving after the popup has moved on to
    // 2133. Comment 1 must not show up in her feed.
    Answer("player/get/profile/comments", Page("1"));
    Answer("player/get/profile/by/lady/id", ProfileOf("2133"));
    RunFor(0.5);
    AnswerPages("1133", 2);
    RunFor(0.2);
    Answer("player/get/profile/comments", Page("20"));
    RunFor(1);
    // Only comment 20 may be there. Two pages were counted and one has come, so the feed must not
    // consider itself complete.
    ASSERT_EQ(feed.commentsScroller.data.size(), 1u);
    EXPECT_EQ(feed.commentsScroller.data[0].commentId, "20");
    EXPECT_FALSE(feed.areAllPagesLoadedFromServer);

    // She leaves and comes back before the pages are counted: the feed is filled once.
    popup.ReloadPanel("2133", "1133");
    RunFor(0.2);
    Answer("player/get/profile/by/lady/id", ProfileOf("2133"));
    RunFor(0.5);
    popup.OnProfileTabClick();
    RunFor(0.2);
    popup.OnSocialTabClick();
    RunFor(0.2);
    // Every count still waiting, with the one that reaching the end of her last page asked for.
    for (const auto& exchange : http.sent) {
        if (!exchange.isCompleted && exchange.request.url.ends_with("pages/count")) AnswerPages("1133", 2);
    }
    RunFor(0.2);
    // Had each count asked for its page, two fills would now run side by side.
    for (auto& exchange : http.sent) {
        if (!exchange.isCompleted && exchange.request.url.ends_with("profile/comments")) exchange.Answer(Page("30", 3));
    }
    RunFor(1);
    // One fill leaves comments 30, 31 and 32; a second fill adding the same page would leave six.
    EXPECT_EQ(feed.commentsScroller.data.size(), 3u);
}

TEST_F(ProfilePopupTest, ALateFaceIsKeptForTheLadyItWasAskedForAndShownOnlyOnHerCell) {
    ProfilePopupController& popup = Open("2104");
    popup.OnSocialTabClick();
    RunFor(0.2);
    AnswerPages("1104", 1);
    RunFor(0.2);
    // Written out instead of using Page because this comment needs an avatar, whose download is
    // the late answer under test.
    Answer("player/get/profile/comments", R"({"server_time_timestamp":100,"comments":[{"id":"1","lady_id":"2102",
        "lady_name":"Camille","comment":"Hi","created_on":"2026-01-02 10:00:00","created_on_timestamp":90,
        "lady_level":"3","reported":"0","avatar":"av-2102.png"}]})");
    RunFor(1);
    CommentController& feed = *popup.commentsController;
    // The cell's node is named after its comment id.
    auto* cell = popup.node->Find("1")->Get<CommentView>();
    ASSERT_TRUE(cell);
    // The cell is given to another comment before the first face comes.
    CommentData other = feed.commentsScroller.data.at(0);
    other.commentId = "2";
    other.fromLadyId = "2103";
    other.avatarUrl = "av-2103.png";
    // Hands the cell from lady 2102 to lady 2103 while the first picture is still on its way, as
    // happens when a cell is reused.
    cell->Populate(other, feed);
    RunFor(0.2);

    Bitmap face(8, 8);
    // The picture must be a real PNG, because it is decoded before it is cached or shown.
    std::ranges::fill(face.pixels, 255);
    Answer("av-2102.png", EncodePng(face));
    RunFor(0.2);
    // The late picture isn't wasted: it is cached under 2102, whom it was asked for, while the
    // cell, now showing 2103, stays empty.
    EXPECT_TRUE(feed.CachedAvatar("2102"));
    EXPECT_FALSE(feed.CachedAvatar("2103"));
    const auto* avatar = cell->node->Find("avatarImage")->Get<DownloadedImageHandler>();
    EXPECT_TRUE(avatar->Sprites().empty()) << "not the face of the lady it shows";
    Answer("av-2103.png", EncodePng(face));
    RunFor(0.2);
    EXPECT_TRUE(feed.CachedAvatar("2103"));
    EXPECT_FALSE(avatar->Sprites().empty());
}

TEST_F(ProfilePopupTest, ASaveOrAPurchaseIsOfTheBackgroundItWasSentForAndAFirstSavedOneStays) {
    PlayerData.diamonds = 100;
    ProfilePopupController& popup = Open("2001");
    ProfileBackgroundPicker& picker = *popup.backgroundPicker;
    picker.OnBackgroundButtonPressed();
    RunFor(0.2);
    // Background 4 is already hers, while 5 and 6 cost 9 in currency 3, well within her 100
    // diamonds. Having both kinds lets the same apply button lead to a save or to a purchase.
    Answer("backgrounds/get", R"([{"id":"4","thumb_url":"t","url":"bg-4.png","unlocked":"1"},
                                  {"id":"5","thumb_url":"t","url":"bg-5.png","price":"9","currency":"3"},
                                  {"id":"6","thumb_url":"t","url":"bg-6.png","price":"9","currency":"3"}])");
    RunFor(0.5);
    Bitmap picture(8, 8);
    std::ranges::fill(picture.pixels, 255);
    // Picks a background as she would and delivers its full picture. Cells without data are
    // skipped. Each call needs a picture request to be waiting, also when the same background is
    // chosen a second time.
    const auto choose = [&](const std::string& id) {
        for (CameraItemCellView* cell : popup.node->GetAllInChildren<CameraItemCellView>()) {
            if (cell->data && cell->data->id == id) picker.SelectThumbBackground(*cell);
        }
        RunFor(0.2);
        Answer("bg-" + id + ".png", EncodePng(picture));
        RunFor(0.5);
    };

    // She buys one, and chooses another before the answer: the one she bought is hers.
    choose("5");
    picker.OnBackgroundApplyChangesPressed();
    RunFor(0.2);
    EXPECT_EQ(http.Waiting("backgrounds/unlock").Field("id"), "5");
    // The selection moves to 6 while the purchase of 5 is pending, so a handler that unlocked the
    // current selection would unlock the wrong one.
    choose("6");
    Answer("backgrounds/unlock", R"({"status":"1"})");
    RunFor(0.5);
    // The data keeps the order of the answer, so index 1 is background 5 and index 2 is background
    // 6.
    EXPECT_TRUE(picker.backgroundsData.at(1)->unlocked);
    EXPECT_FALSE(picker.backgroundsData.at(2)->unlocked);

    // She saves her first, and chooses another before the answer: the one she saved is hers, and it stays.
    choose("4");
    picker.OnBackgroundApplyChangesPressed();
    RunFor(0.2);
    EXPECT_EQ(http.Waiting("backgrounds/set").Field("id"), "4");
    // Again the selection moves on before the answer, this time for a save, so the chosen
    // background must be the 4 that was sent, not the 6 on screen.
    choose("6");
    Answer("backgrounds/set", R"({"status":"1"})");
    RunFor(0.5);
    EXPECT_EQ(picker.chosenBackground, "4");
    EXPECT_TRUE(picker.isBackgroundSet);
    // Cancelling drops the unsaved 6. Since 4 is now saved, the background container must stay
    // visible rather than being hidden as for a profile without one.
    picker.OnBackgroundCancelChangesPressed();
    RunFor(0.5);
    EXPECT_TRUE(popup.node->Find("goBackgroundContainer")->IsActive());
}

// A picture that never comes still ends its wait: the loading overlay would otherwise stay over the profile, and its
// tabs, its switcher and its other ladies would refuse her for good.
TEST_F(ProfilePopupTest, APictureLostOnTheWayStillTakesTheLoadingOverlayAway) {
    std::string withBoth = ProfileOf("2104");
    // The 16 characters replaced are the whole cars_count pair, giving her one car for the second
    // half of the test.
    withBoth.replace(withBoth.find(R"("cars_count":"0")"), 16, R"("cars_count":"1")");
    // Inserted before the last brace, so the background sits at the top level of the profile,
    // which ProfileOf's extra text can't reach.
    withBoth.insert(withBoth.size() - 1, R"(,"background":{"background_id":"4","url":"bg-4.png"})");
    gui.OpenProfileByLadyId("2104");
    RunFor(0.5);
    Answer("player/get/profile/by/lady/id", withBoth);
    RunFor(0.5);
    ProfilePopupController& popup = *ProfilePopupController::instance;
    ASSERT_TRUE(popup.IsLoadingShown());
    // The request ends in a timeout rather than a body, so this checks the failure path of the
    // picture download.
    Fail("bg-4.png", HttpResponse::State::TimedOut);
    RunFor(0.5);
    EXPECT_FALSE(popup.IsLoadingShown());

    popup.companionViews->ShowCarsView();
    RunFor(0.2);
    // The body pattern's $color is filled in from the car's color, so the picture asked for is
    // car-red.png.
    Answer("cars/get/list", R"({"0":{"id":"7","name":"Roadster","color":"red","body_pattern":"car-$color.png"}})");
    RunFor(0.5);
    // The overlay is governed by a counter, and the one pending picture accounts for the 1. A
    // failure that didn't give its count back would leave the overlay up.
    ASSERT_EQ(popup.LoadingCounter(), 1);
    Fail("car-red.png", HttpResponse::State::TimedOut);
    RunFor(0.5);
    EXPECT_EQ(popup.LoadingCounter(), 0);
    EXPECT_FALSE(popup.IsLoadingShown());
}

TEST_F(ProfilePopupTest, TheBackgroundsThumbnailsGoOnceTheirListHasSlidOut) {
    ProfilePopupController& popup = Open("2001");
    ProfileBackgroundPicker& picker = *popup.backgroundPicker;
    picker.OnBackgroundButtonPressed();
    RunFor(0.2);
    Answer("backgrounds/get", R"([{"id":"4","thumb_url":"thumb-4.png","url":"u","unlocked":"1"}])");
    RunFor(0.5);
    Bitmap thumb(8, 8);
    std::ranges::fill(thumb.pixels, 255);
    Answer("thumb-4.png", EncodePng(thumb));
    RunFor(0.5);
    // Held separately so its cache can still be read after the picker has closed its list.
    const CameraItemPtr item = picker.backgroundsData.at(0);
    ASSERT_FALSE(item->thumbCache.empty());

    picker.OnBackgroundCancelChangesPressed();
    RunFor(1);
    // The thumbnail is held in two places, the item's cache and the image handler of the cell that
    // shows it, and both must let go after the slide-out.
    EXPECT_TRUE(item->thumbCache.empty());
    for (const ItemThumbView* cell : popup.node->GetAllInChildren<ItemThumbView>(Search::All)) {
        EXPECT_TRUE(cell->imageHandler->Sprites().empty());
    }
}

TEST_F(ProfilePopupTest, AReportThatIsTakenLateStillSaysSoButOnlyACallerThatLastsHearsOfIt) {
    int heard = 0;
    // The callback is tied to this lifetime, not to the report panel, so the panel may disappear
    // without silencing it.
    Lifetime caller;
    // Opens the panel, picks the comment reason with option 4, submits, and returns while the
    // report is still unanswered, so each half of the test decides what is gone before the answer
    // comes.
    const auto report = [&] {
        gui.OpenAbuseReport({.reportType = AbuseReportRequest::ReportType::ProfileComment,
                             .itemId = "7",
                             .text = "Hi",
                             .ladyName = "Mia",
                             .onReportSubmitted = {caller, [&] { ++heard; }}});
        RunFor(0.5);
        // The reasons are asked for once in the process.
        if (heard == 0) {
            Answer("abuse/get/reasons",
                   R"({"reasons":[{"value":"0","translation":"None"},{"value":"4","translation":"Bully"}]})");
            RunFor(0.5);
        }
        auto* panel = FindAnywhere<AbuseReportController>();
        panel->OnChooseReasonClick(*panel->node->Find("reasonComment")->Get<AbuseReasonView>());
        for (AbuseOptionView* option : panel->node->GetAllInChildren<AbuseOptionView>()) {
            if (option->Id == "4") panel->OnReasonOptionClick(*option);
        }
        panel->OnSubmitReportClick();
        RunFor(0.2);
        EXPECT_EQ(http.Waiting("player/report/profile/comment").Field("comment_id"), "7");
        return Ref(panel);
    };
    const Ref<AbuseReportController> first = report();
    // Destroys the panel while its report is pending. The caller still lives, so it must hear of
    // the success exactly once.
    first->node->DestroyNow();
    Answer("player/report/profile/comment", R"({"status":"1","message":"Thanks"})");
    RunFor(0.5);
    EXPECT_EQ(heard, 1) << "the feed that asked is still there";

    report();
    // Renewing ends the lifetime the second callback was tied to, so the answer must leave the
    // count at 1 even though the panel is still there.
    caller.Renew();
    Answer("player/report/profile/comment", R"({"status":"1","message":"Thanks"})");
    RunFor(0.5);
    EXPECT_EQ(heard, 1) << "the feed that asked has gone";
}

} // namespace
} // namespace velmora
