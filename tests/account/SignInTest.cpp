#include "account/forms/FieldErrors.h"
#include "account/sign_in/RunningEvents.h"
#include "account/sign_in/Servers.h"
#include "account/sign_in/SignInAnswer.h"
#include "account/sign_in/StoredAccount.h"
#include "account/sign_in/social/SavedFacebookToken.h"
#include "base/Strings.h"
#include "core/state/EventsData.h"
#include "core/state/PlayerData.h"
#include "support/core/CoreTest.h"

namespace velmora {
namespace {

using SignInTest = CoreTest;
using Texts = std::vector<std::string>;

constexpr char kAccepted[] = R"({"token":"t","chat_token":null,"player_all_info":{"player":{}},
                                 "info":{"game_id":1,"user":"v","player_id":7,"lady_id":"12"}})";

TEST_F(SignInTest, OnlyAWholeAnswerLeadsIntoTheGame) {
    using enum SignInOutcome;
    const std::tuple<std::string, std::string, SignInOutcome> edits[] = {
        {R"("t")", R"("other")", HasLady},    {R"("t")", R"("False")", Refused},     {R"("token")", R"("x")", Refused},
        {R"("t")", "null", Unreadable},       {R"("12")", R"("FALSE")", NoLady},     {R"("12")", R"("x")", Unreadable},
        {"chat_token", "x", Unreadable},      {"game_id", "x", Unreadable},          {"player_id", "x", Unreadable},
        {"player_all_info", "x", Unreadable}, {R"("player")", R"("x")", Unreadable}, {"{", "[", Unreadable},
    };
    for (const auto& [from, to, outcome] : edits) {
        EXPECT_EQ(OutcomeOf(Json::Parse(Replace(kAccepted, from, to))), outcome) << from << " as " << to;
    }
    EXPECT_EQ(OutcomeOf(Json::Parse(Replace(Replace(kAccepted, "12", "false"), "player_all_info", "x"))), NoLady);
}

TEST_F(SignInTest, TheWayThatWorkedLastIsTheOneRemembered) {
    using enum SignInKind;
    EXPECT_FALSE(StoredAccount::Method());
    for (const SignInKind kind : {Password, PerishableToken, Facebook, Apple, Password}) {
        StoredAccount::Remember({kind, "user", "secret"});
        EXPECT_EQ(StoredAccount::Method().value().kind, kind);
    }
    StoredAccount::Remember({Apple, "someone else"});
    EXPECT_EQ(StoredAccount::Method().value().user, "user");
    EXPECT_FALSE(platform.preferences.HasKey("password"));

    platform.credentials.DeleteKey("apple_token");
    EXPECT_FALSE(StoredAccount::Method());
}

TEST_F(SignInTest, ASavedFacebookTokenLastsTwoWeeks) {
    SavedFacebookToken::Save({"token", "user", 5, {"email"}, std::nullopt, "domain"});
    const AccessToken loaded = SavedFacebookToken::Load().value();
    EXPECT_EQ(loaded.expirationTime, static_cast<int64_t>(clock.UnixTime()) + 14 * 24 * 3600);
    EXPECT_EQ(loaded.permissions, Texts{"email"});
    EXPECT_FALSE(loaded.lastRefresh);
}

TEST_F(SignInTest, ServerListsKeepDuplicatesAndHideDevelopmentServers) {
    const Json list = Json::Parse(R"({"players":[{"version":"bg"},{},7,{"version":"staging"},{"version":"bg"}]})");
    EXPECT_EQ(Servers::ParseList(list, false), (Texts{"bg", "bg"}));
    EXPECT_EQ(Servers::ParseList(list, true), (Texts{"bg", "staging", "bg"}));
    EXPECT_EQ(Servers::InfoRoute(""), "game/get/assets/info&gameserver");
    EXPECT_EQ(Servers::InfoRoute("a&b"), "game/get/assets/info&gameserver=a%26b");
}

TEST_F(SignInTest, FormErrorsAreJoinedByField) {
    const Json errors = Json::Parse(R"({"username":{"a":"Short.","b":"Taken."},"plain":"x","email":["No."]})");
    EXPECT_EQ(ParseErrors(errors), (std::vector<FieldError>{{"username", "Short.Taken."}, {"email", "No."}}));
    EXPECT_EQ(FirstError(errors), "Short.");

    for (const char* good : {"a@b.cd", "a@b.cd.e", "@@b.cd"}) EXPECT_TRUE(LooksLikeEmail(good)) << good;
    for (const char* bad : {"", "@b.cd", "a@.cd", "a@b.c", "a.bc@d", "a@"}) EXPECT_FALSE(LooksLikeEmail(bad)) << bad;
}

TEST_F(SignInTest, AnOfferOpensOnceForEachEndDate) {
    const auto opens = [](const std::string& endDate) {
        NoteRunningEvents(Json::Parse(R"({"events":[],"special_offers":[{"id":4,"end_date":")" + endDate + "\"}]}"));
        return std::exchange(StaticData.specialOfferIdToOpenOnHome, {}) == "4";
    };
    EXPECT_TRUE(opens("May"));
    EXPECT_FALSE(opens("May"));
    EXPECT_TRUE(opens("June"));
}

TEST_F(SignInTest, ABrokenEventEndsTheReadingOfTheList) {
    NoteRunningEvents(Json::Parse(R"({"events":{"a":{"id":1,"type":"box","time_left":"90"},"b":{},
                                                "c":{"id":3,"type":"dice"}}})"));
    EXPECT_EQ(StaticData.eventIdToType, (std::map<std::string, std::string>{{"1", "box"}}));
    EXPECT_FLOAT_EQ(EventBoxData.endOfEventSinceAppStartTime, 90 + clock.Now());
}

} // namespace
} // namespace velmora
