/*
 * Opens the special offer popup through the GUI, answers its requests by hand, and checks their
 * order, the change to another offer and the hiding at the end of the offer's time.
 */
#include "engine/ui/Label.h"
#include "store/offers/SpecialOfferPopupController.h"
#include "support/shell/ShellTest.h"

namespace velmora {
namespace {

using SpecialOfferTest = ShellTest;

TEST_F(SpecialOfferTest, AnotherOfferInTheSamePopupBringsItsOwnPictureAndRewards) {
    gui.OpenSpecialOfferPopup("1");
    gui.OpenSpecialOfferPopup("2");
    Step();
    EXPECT_NO_THROW(http.Waiting("special-offers/2/promotion.png"));

    // The answers bring two rewards and then one. A single child at the end shows that the later
    // list replaced the earlier one instead of making three.
    Answer("get/offer/rewards", R"([{"type": "dollars", "amount": 1}, {"type": "dollars", "amount": 2}])");
    Answer("get/offer/rewards", R"([{"type": "credits", "amount": 3}])");
    EXPECT_EQ(SpecialOfferPopupController::instance->node->Find("rewardItemContainer")->ChildCount(), 1);
}

TEST_F(SpecialOfferTest, AnOfferAsksForItsPictureThenItsTermsThenItsRewards) {
    gui.OpenSpecialOfferPopup("1");
    Step();
    std::vector<std::string> asked;
    // `sent` keeps the order of the requests, so picking out these three parts gives their
    // sequence, whatever else was asked for.
    for (const FakeHttp::Exchange& exchange : http.sent) {
        for (const char* part : {"promotion.png", "get/offer/data", "get/offer/rewards"}) {
            if (exchange.request.url.find(part) != std::string::npos) asked.emplace_back(part);
        }
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"promotion.png", "get/offer/data", "get/offer/rewards"}));
}

TEST_F(SpecialOfferTest, ThePopupHidesASecondAfterTheOfferEnds) {
    gui.OpenSpecialOfferPopup("1");
    Answer("get/offer/data", R"({"cost": "12,5", "spend": "", "time_left": "3,2"})");
    const Node& popup = *SpecialOfferPopupController::instance->node;
    EXPECT_EQ(popup.Find("txtProgress")->Get<Label>()->Text(), "0/12.5");
    // With a decimal comma, "3,2" is 3.2 seconds. The popup must outlast that by a second: it is
    // still there after 3 and gone by 5.5.
    RunFor(3);
    EXPECT_TRUE(popup.Find("popupController")->IsActive());
    RunFor(2.5);
    EXPECT_FALSE(popup.Find("popupController")->IsActive());
}

} // namespace
} // namespace velmora
