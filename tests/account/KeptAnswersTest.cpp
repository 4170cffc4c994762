#include <functional>

#include "core/state/PlayerData.h"
#include "engine/templates/Templates.h"
#include "events/prize_games/calendar/EventChristmasCalendarPanel.h"
#include "events/prize_games/fashion_machine/shop/FMShop.h"
#include "events/prize_games/lucky_cards/LuckyCardsData.h"
#include "home/screen/OwnProfile.h"
#include "notices/NoticeServices.h"
#include "notices/server/AppreciationPopup.h"
#include "party/gifts/PartyGiftData.h"
#include "support/base/ExpectedErrors.h"
#include "support/shell/ShellTest.h"

namespace velmora {
namespace {

// What a screen keeps of an answer for a later step is read as that step will read it, as the answer arrives: a
// malformed record is refused there and then, not at her tap much later.
class KeptAnswers : public ShellTest {
protected:
    KeptAnswers() {
        InstallNoticeServices();
        PlayerData.token = "token";
        PlayerData.lady_id = 7;
        Step(3);
    }

    /// Whether the answer was refused as it arrived.
    bool Refuses(const std::function<void()>& arrive) {
        const size_t before = errors.messages.size();
        Guarded("a kept answer", arrive);
        return errors.messages.size() > before;
    }

    void OpenCalendarWithFinalReward(const std::string& reward) {
        gui.OpenChristmasCalendarEventPanel();
        Step();
        Answer("event/cc/get/data", R"({"rewards":{"2025-12-01":{"thumb":"a.png","type":"dollars","status":"2"}},)"
                                    R"("finalRewards":[)" +
                                        reward + "]}");
        Step();
        gui.OpenChristmasCalendarEventPanel();
        Step(3);
    }

    ExpectedErrors errors;
};

std::string Garment(const std::string& members) {
    return R"({"type":"clothes","id":"1","num":"1","thumb":"t.png","html_image":"lady/dress/dress-$num.png",)"
           R"("html_indexes":["100"],)" +
           members + "}";
}

TEST_F(KeptAnswers, AMalformedRecordIsRefusedAsItsAnswerArrives) {
    const auto profile = [](const std::string& members) {
        const Json answer = Json::Parse(R"({"player_id":"3","lady_id":"7",)" + members + "}");
        OwnProfile::Read(ProfileData::Parse(answer), answer);
    };
    const auto deckItem = [](const std::string& garment) {
        LuckyCardsItemData::Parse(Json::Parse(R"({"total":"2","owned":"1",)" + garment.substr(1)));
    };
    const auto partyGift = [](const std::string& garment) {
        PartyGiftData::Parse(Json::Parse(R"({"gift_id":"1","gift_type":"1","canBeOwned":"true",)" + garment.substr(1)));
    };
    const auto appreciation = [this](const std::string& garment) {
        Templates::Create<AppreciationPopup>("Prefabs/InformPopups/AppreciationPopup", gui.panelContainer)
            ->Show(
                Json::Parse(R"({"title":"Thanks","content":{"message":"m","rewards":{"clothes":[)" + garment + "]}}}"));
    };
    const struct {
        const char* where;
        std::string good;
        std::vector<std::string> bad;
        std::function<void(const std::string&)> arrive;
    } places[] = {
        {"the sign-in's profile, for the home screen",
         R"("popularity":{"style":"40"},"boyfriend_status":"2","ban":{"1":{"until":"never"}},"server_time":"100")",
         {R"("boyfriend_status":"x")", R"("popularity":{"style":"many"})", R"("ban":{"x":{}})", R"("pet":"x")"},
         profile},
        {"the fashion machine's pets, drawn at a preview",
         R"("color":"3","body":"img/model/pet/cat.png")",
         {R"("color":"-1","body":"img/model/pet/cat.png")", R"("color":"3")"},
         [](const std::string& pet) {
             FMShop::ReadOwnedPets(Json::Parse(R"({"pets":{"2":{"min_level":"1",)" + pet + "}}}"));
         }},
        {"a deck's items",
         Garment(R"("color":"3")"),
         {Garment(R"("color":"-1")"), Garment(R"("fashion_points":"x")")},
         deckItem},
        {"a party's wishes", Garment(R"("color":"3")"), {Garment(R"("color":"300")")}, partyGift},
        {"the thanks' garments", Garment(R"("color":"3")"), {Garment(R"("color":"-1")")}, appreciation},
        {"the calendar's final reward",
         Garment(R"("color":"3")"),
         {Garment(R"("color":"-1")")},
         [this](const std::string& reward) { OpenCalendarWithFinalReward(reward); }},
    };
    for (const auto& [where, good, bad, arrive] : places) {
        EXPECT_FALSE(Refuses([&] { arrive(good); })) << where;
        for (const std::string& record : bad) EXPECT_TRUE(Refuses([&] { arrive(record); })) << where << ": " << record;
    }
}

} // namespace
} // namespace velmora
