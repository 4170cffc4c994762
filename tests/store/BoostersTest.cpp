#include "StoreTest.h"
#include "store/boosters/PopularityBoostersController.h"

namespace velmora {
namespace {

constexpr char kBoosters[] = R"({"101": {"id": "101", "booster": {"stats": "style", "value": "5", "time": "3600"},
                                                    "price": "300", "currency": "1", "purchasable": "1"}})";

class BoostersTest : public StoreTest {
protected:
    int Sent(std::string_view route) const {
        int count = 0;
        for (const FakeHttp::Exchange& exchange : http.sent) count += exchange.request.url.ends_with(route);
        return count;
    }
};

// The arena's guide waits for a row with the close button out of reach, so a list that brings nothing is asked for
// again, but not once she has closed the panel.
TEST_F(BoostersTest, AListThatBringsNothingToReadIsAskedForAgainWhileThePanelIsOpen) {
    Ref<PopularityBoostersController> panel = PopularityBoostersController::Instance();
    panel->Open();
    Step(2);
    Answer("vipshop/get/boosters", "");
    RunFor(2.5);
    EXPECT_EQ(Sent("vipshop/get/boosters"), 2);
    Answer("vipshop/get/boosters", kBoosters);
    Step(2);
    EXPECT_GT(panel->scrollRect->Content()->ChildCount(), 0);

    panel->Populate();
    Step();
    Answer("vipshop/get/boosters", "not json");
    panel->OnPressClose();
    RunFor(5);
    EXPECT_EQ(Sent("vipshop/get/boosters"), 3);
}

} // namespace
} // namespace velmora
