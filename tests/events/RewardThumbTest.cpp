/*
 * Checks how a season reward is shown in its two modes: as a preview, where the amount belongs to
 * the tooltip, and as a received reward, where it is written on the thumbnail. Records go through
 * the same JSON parser the season data uses, then into the view.
 */
#include "engine/templates/Templates.h"
#include "events/seasons/chests/FashionSeasonsRewardThumbView.h"
#include "support/shell/ShellTest.h"

namespace velmora {
namespace {

class RewardThumbTest : public ShellTest {
protected:
    // The view is made on the first call and filled again on later ones, so whatever an earlier
    // record left behind would show in the next check. The reference returned is to that one view,
    // and its fields change with the next call.
    FashionSeasonsRewardThumbView& Show(std::string_view record, bool isPreview) {
        if (!thumb)
            thumb = Templates::Create<FashionSeasonsRewardThumbView>("Prefabs/FashionSeasons/RewardThumb", Root());
        Step();
        thumb->PopulateData(FashionSeasonsRewardData::Parse(Json::Parse(record)), isPreview);
        Step();
        return *thumb;
    }

    bool Shows(std::string_view part) const { return thumb->node->Find(part)->IsActive(); }

    Ref<FashionSeasonsRewardThumbView> thumb;
};

TEST_F(RewardThumbTest, APreviewNamesTheAmountInItsTooltipAndAReceivedRewardOnItsThumbnail) {
    const auto& preview = Show(R"({"type":"4","amount":"1500","tooltip":"Dollars"})", true);
    EXPECT_EQ(preview.tooltip, "Dollars: ");
    EXPECT_EQ(preview.PreviewAmount(), "1,500");
    EXPECT_FALSE(Shows("goAmount"));
    EXPECT_TRUE(Shows("imgThumb"));

    Show(R"({"type":"4","amount":"1500","tooltip":"Dollars"})", false);
    EXPECT_TRUE(Shows("goAmount"));
    EXPECT_EQ(thumb->tooltip, "Dollars");
}

TEST_F(RewardThumbTest, ARangedRewardPreviewsBothEnds) {
    const struct {
        const char* record;
        // The larger end decides how the smaller one is written: 1500 reads 1.50k beside 250000,
        // but 1,500 beside 2500000.
        const char* amount;
    } cases[] = {
        {R"({"type":"4","edge_amounts":{"min":"10","max":"90"}})", "10-90"},
        {R"({"type":"4","edge_amounts":{"min":"1500","max":"250000"}})", "1.50k-250.0k"},
        {R"({"type":"4","edge_amounts":{"min":"1500","max":"2500000"}})", "1,500-2.50m"},
    };
    for (const auto& [record, amount] : cases) EXPECT_EQ(Show(record, true).PreviewAmount(), amount) << record;
}

TEST_F(RewardThumbTest, TheSeasonsOwnKeysAndTheBoyfriendsClothesHaveNoPicture) {
    // The amounts are given in both records, yet these types hide the amount as well as the
    // picture.
    for (const char* record : {R"({"type":"24","amount":"5"})", R"({"type":"14","amount":"1"})"}) {
        Show(record, false);
        EXPECT_FALSE(Shows("imgThumb")) << record;
        EXPECT_FALSE(Shows("goAmount")) << record;
    }
}

} // namespace
} // namespace velmora
