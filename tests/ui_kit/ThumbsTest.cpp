/*
 * Feeds rewards, progress and a selection to one thumb view and checks which of its parts are
 * shown afterwards. Each test gets a view of its own from the fixture, and what a test does to it
 * in sequence is the point: later calls have to undo or respect what earlier ones left.
 */
#include "support/ui_kit/KitTest.h"
#include "ui_kit/thumbs/EventItemThumbView.h"

namespace velmora {

class ThumbsTest : public KitTest {
protected:
    const Ref<EventItemThumbView> view = Create<EventItemThumbView>(R"(<Use template="Kit/Pictures/EventItemThumb"/>)");
    // Taken from the view, so it has to be declared after it.
    const Ref<ItemThumbView> thumb = view->itemThumbView;
};

TEST_F(ThumbsTest, AReusedThumbShowsOnlyTheBadgesOfItsReward) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"type": "clothes", "color": 3, "fashion_points": "40", "numAll": 2})", "cfn"},
        {R"({"type": "clothes", "color": 0, "fashion_points": "0", "numAll": 1})", ""},
        {R"({"type": "appearance", "color": 3, "fashion_points": -5, "numAll": 2})", "cf"},
        {R"({"type": "car", "color": 3, "fashion_points": "many", "numAll": 2})", ""},
    };
    // The view is not rebuilt between rewards, so a badge left on by the first case, which shows
    // all three, would fail the second.
    for (const auto& [reward, expected] : cases) {
        view->PopulateData(EventItemThumbData::Parse(Json::Parse(reward)));
        view->LoadItemsCount();
        std::string badges;
        if (IsShown("imgColorCorner")) badges += 'c';
        if (IsShown("imgFashionPointsBackground")) badges += 'f';
        if (IsShown("goItemsCount")) badges += 'n';
        EXPECT_EQ(badges, expected) << reward;
    }
}

TEST_F(ThumbsTest, ProgressIsWrittenIntoTheCallersRecord) {
    const auto reward = std::make_shared<EventItemThumbData>(EventItemThumbData{.neededToCollect = 3});
    view->PopulateData(reward, true);
    // Two of the three needed are not enough; the one added next makes 3 and completes the reward.
    EXPECT_FALSE(view->AddProgress(2));
    EXPECT_TRUE(IsShown("goProgress"));
    EXPECT_TRUE(view->AddProgress(1));
    EXPECT_TRUE(reward->isCollected && IsShown("goCollected") && !IsShown("goProgress"));
    EXPECT_TRUE(view->ChangeProgress(0)) << "what is won stays won";
}

TEST_F(ThumbsTest, SettingUpEndsTheSelectionAndItsFade) {
    const Graphic* badge = thumb->node->Find("imgFashionPointsBackground")->graphic;
    const Color plain = badge->GetColor();
    thumb->UpdateFashionPoints(5);
    thumb->PlayThumbSelectionVisible();
    Step(3);
    EXPECT_GT(thumb->imgBorderEffect->Alpha(), 0);
    EXPECT_NE(badge->GetColor(), plain);

    thumb->SetUpItemThumb();
    // A fade that was still running would have changed the alpha again by now, so checking
    // straight after the setup would prove less.
    RunFor(0.5);
    EXPECT_EQ(thumb->imgBorderEffect->Alpha(), 0);
    EXPECT_EQ(badge->GetColor(), plain);
}

} // namespace velmora
