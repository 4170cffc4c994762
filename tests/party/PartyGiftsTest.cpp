/*
 * Checks how a gift entry is parsed and how the gifts panel of a running party behaves from
 * opening to sending. The fixture builds the party screen from its template; Open then loads a
 * party with a given role and opens the panel, in that order because the role decides which tab
 * shows. Requests pile up in the faked http log, and a test answers them by route before it reads
 * the panel's nodes or the party's fields.
 */
#include <fmt/format.h>

#include "core/state/PlayerData.h"
#include "engine/templates/Templates.h"
#include "party/gifts/PartyCenterPartyGiftsPanel.h"
#include "party/running/PartyCenterPartyController.h"
#include "support/shell/ShellTest.h"

namespace velmora {

namespace {

using Role = PartyData::RoleInParty;

// A gift is unlocked only when canBeOwned reads true, in capitals or not, and no buyer is named:
// the last row says true but carries buyer 2104, so it is locked. Text other than true or false
// locks the gift and becomes its reason. The preview comes from gift_type, by name or number, even
// where a type stands beside it.
TEST(PartyGiftData, ReadsWhyAGiftIsLockedAndHowItIsPreviewed) {
    struct Case {
        std::string entry;
        bool isLocked;
        std::string reason;
        ItemsPreviewType preview;
    };
    for (const auto& [entry, isLocked, reason, preview] : std::vector<Case>{
             {R"("canBeOwned":"TRUE","gift_type":"LadyAppearance","type":"3")", false, "",
              ItemsPreviewType::LadyAppearance},
             {R"("canBeOwned":"false","gift_type":"7")", true, "", ItemsPreviewType::BoyAppearance},
             {R"("canBeOwned":"Only the fiance","gift_type":"9")", true, "Only the fiance", ItemsPreviewType::None},
             {R"("canBeOwned":"true","buyer_lady_id":"2104","gift_type":"Pets")", true, "", ItemsPreviewType::Pets},
         }) {
        const PartyGiftData gift = PartyGiftData::Parse(Json::Parse("{" + entry + "}"));
        EXPECT_EQ(gift.IsLocked(), isLocked) << entry;
        EXPECT_EQ(gift.cantBeOwnedDesc, reason) << entry;
        EXPECT_EQ(gift.previewType, preview) << entry;
        // -1 stands for a field that the entry leaves out, so that a real 0, as in fashion_points
        // below, can be told from none.
        EXPECT_EQ(gift.colorId, -1);
        EXPECT_EQ(gift.fashionPoints, -1);
        EXPECT_EQ(gift.buyerName, "");
    }
    const PartyGiftData sent = PartyGiftData::Parse(Json::Parse(
        R"({"buyer_lady_id":"1","buyer":{"name":"Mia"},"color":"5","fashion_points":"0","price":"7","currency":"2"})"));
    EXPECT_EQ(sent.buyerName, "Mia");
    EXPECT_EQ(sent.colorId, 5);
    EXPECT_EQ(sent.fashionPoints, 0);
    EXPECT_EQ(sent.price, (Price{Resource::Emeralds, 7}));
}

// Writes a page of count gifts numbered from first, while total is what the server claims to have:
// Gifts(2, 2, 5) gives wish ids 5 and 6.
std::string Gifts(int count, int total, int first = 1) {
    std::string gifts;
    for (int index = first; index < first + count; ++index) {
        gifts += fmt::format(R"({}{{"wish_id":"{}","canBeOwned":"true","price":"5","currency":"1"}})",
                             gifts.empty() ? "" : ",", index);
    }
    return fmt::format(R"({{"count":"{}","gifts":[{}]}})", total, gifts);
}

class PartyGiftsTest : public ShellTest {
protected:
    PartyGiftsTest() {
        runningParty = Templates::Create<PartyCenterPartyController>("Prefabs/PartyCenter/RunningParty", Root());
        Step();
    }

    PartyCenterPartyGiftsPanel& Open(Role role) {
        runningParty->LoadParty(std::make_shared<PartyData>(PartyData{.partyId = "501", .roleInParty = role}));
        Step();
        runningParty->giftsPanel->OpenGiftsPanel();
        Step();
        return *runningParty->giftsPanel;
    }

    Ref<PartyCenterPartyController> runningParty;
};

// The first opening's request is still unanswered when the panel is closed and opened again. Two
// answers with different ids then arrive; taking both would list four gifts in place of two.
TEST_F(PartyGiftsTest, EveryOpeningStartsAfreshWithoutTheAnswersOfAnEarlierOne) {
    PartyCenterPartyGiftsPanel& panel = Open(Role::Guest);
    EXPECT_EQ(http.Waiting("party/get/gifts").Field("tab"), "available");
    EXPECT_EQ(http.Waiting("party/get/gifts").Field("page"), "1");
    panel.OnBackClick();
    RunFor(0.5);
    panel.OpenGiftsPanel();
    Step();
    Answer("party/get/gifts", Gifts(2, 2));
    Answer("party/get/gifts", Gifts(2, 2, 5));
    Step();
    const Node* available = panel.node->Find("goAvailableScroller");
    EXPECT_EQ(available->GetAllInChildren<CellView>().size(), 3); // one row, of two gifts
}

TEST_F(PartyGiftsTest, TheHostSeesWhatSheReceivedAndOthersTheWholeList) {
    PartyCenterPartyGiftsPanel& host = Open(Role::Host);
    EXPECT_TRUE(host.node->Find("goTabReceived")->IsActive());
    EXPECT_FALSE(host.node->Find("goTabAll")->IsActive());
    host.OnReceivedClick();
    Step();
    EXPECT_EQ(http.sent.back().Field("tab"), "sent");
    const size_t sent = http.sent.size();
    host.OnReceivedClick();
    Step();
    EXPECT_EQ(http.sent.size(), sent);
}

TEST_F(PartyGiftsTest, ASentGiftStartsTheCooldownAndClosesThePanel) {
    PartyCenterPartyGiftsPanel& panel = Open(Role::Guest);
    PlayerData.dollars = 100;
    const PartyGiftData gift =
        PartyGiftData::Parse(Json::Parse(R"({"wish_id":"9","canBeOwned":"true","price":"5","currency":"1"})"));
    panel.SendGift(gift);
    Step();
    EXPECT_EQ(http.Waiting("party/send/gift").Field("wish_id"), "9");
    Answer("party/send/gift", R"({"status":"1","seconds":"600"})");
    RunFor(0.5);
    EXPECT_EQ(runningParty->currentParty->nextSendGiftTimeLeft, 600);
    EXPECT_GE(runningParty->giftsLockedEndTime, 600);
    EXPECT_FALSE(panel.node->IsActive());

    // The log keeps answered requests, so the one send/gift counted below is the first. That the
    // log still grows shows that the panel did ask the server again and that only the sending was
    // held back.
    const size_t sent = http.sent.size();
    panel.OpenGiftsPanel();
    Step();
    panel.SendGift(gift);
    Step();
    EXPECT_EQ(std::ranges::count_if(
                  http.sent, [](const auto& each) { return each.request.url.find("send/gift") != std::string::npos; }),
              1);
    EXPECT_GT(http.sent.size(), sent);
}

} // namespace

} // namespace velmora
