/*
 * Checks the gifts, box, boss and Christmas calendar events, first their rules and then the panels
 * built on them. The rule tests pass fixed values to static functions; the fixtures run the shell
 * and answer its requests by route. Calendar tests begin with Open, which leaves the request for
 * prices unanswered. Collector tests begin with Start and then use ItemsAfter, which announces a
 * scene and counts the items that appear. PlayerData, EventBoxData, the boss duel flag and the
 * translation are shared state, so they are set before the code that reads them runs.
 */
#include <cstring>

#include "avatar/models/BasicModelController.h"
#include "base/Bitmap.h"
#include "competitions/arena/Arena.h"
#include "core/state/EventsData.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerTime.h"
#include "core/text/Translation.h"
#include "engine/render/Texture.h"
#include "engine/scene/Screen.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Label.h"
#include "engine/ui/graphics/Image.h"
#include "events/prize_games/boss/EventBossArena.h"
#include "events/prize_games/boss/EventBossParticipantView.h"
#include "events/prize_games/boss/EventBossRules.h"
#include "events/prize_games/box/EventBoxController.h"
#include "events/prize_games/box/EventBoxOpenBoxItemView.h"
#include "events/prize_games/box/EventBoxRewardsPopup.h"
#include "events/prize_games/box/EventBoxRules.h"
#include "events/prize_games/box/collector/EventBoxCollector.h"
#include "events/prize_games/calendar/ChristmasCalendarRules.h"
#include "events/prize_games/calendar/EventChristmasCalendarPanel.h"
#include "events/prize_games/gifts/EventGiftsData.h"
#include "notices/NoticeServices.h"
#include "support/shell/ShellTest.h"
#include "ui_kit/thumbs/EventItemThumbData.h"

namespace velmora {
namespace {

TEST(EventGiftsRules, OnlyAWholeCountOfAtLeastOneDiamondIsExchanged) {
    struct Case {
        const char* input;
        // Empty where the input must not be sent at all, which is different from sending 0.
        std::optional<int> sent;
        int hearts;
    };
    // Leading zeros are accepted, so "007" is 7, but "00" is still zero and is refused.
    // "99999999999" does not fit an int and is refused as well.
    for (const Case& each : {Case{"3", 3, 30},
                             {"007", 7, 70},
                             {"0", {}, 0},
                             {"00", {}, 0},
                             {"-5", {}, 0},
                             {"2.5", {}, 0},
                             {"ten", {}, 0},
                             {"", {}, 0},
                             {"99999999999", {}, 0},
                             {"300000000", 300000000, 0}}) {
        EXPECT_EQ(EventGiftsRules::DiamondsToExchange(each.input), each.sent) << each.input;
        // The hearts have a limit of their own: 300000000 diamonds can be sent, but ten times that
        // is 3000000000, more than an int holds, so 0 is shown.
        EXPECT_EQ(EventGiftsRules::HeartsForInput(each.input, 10), each.hearts) << each.input;
    }
}

TEST(EventGiftsRules, PricesInHeartsAreTheRateTimesTheDiamonds) {
    EXPECT_EQ(EventGiftsRules::Multiplied("5", 10), 50);
    EXPECT_EQ(EventGiftsRules::Multiplied("8", 10), 80);
    EXPECT_EQ(EventGiftsRules::Multiplied("", 10), 0);
    // Prices and the discount's time are text in this answer, while the rate and consume_cost are
    // numbers. The old price stays text after reading.
    const EventGiftsEventData data = EventGiftsEventData::Parse(Json::Parse(
        R"({"exchangeRate":10,"hearts":40,"items":[{"id":"261","price":"5","old_price":"8","consume_cost":3,
            "timestamp_until_discount_end":"60"}]})"));
    // Stops the test before items[0] is read from an empty list.
    ASSERT_EQ(data.items.size(), 1u);
    EXPECT_EQ(data.items[0].old_price, "8");
    EXPECT_EQ(data.items[0].consume_cost, 3);
}

TEST(EventBoxRules, TheSliderStandsAtTheStepUnderWay) {
    const std::vector<int> requirements{0, 5, 10};
    // Each step is 100 wide and fills in proportion. With 7 found, the first step is full and 2 of
    // the next 5 are done: 100 + 2 / 5 * 100 = 140. Beyond the last requirement it stays at 200.
    for (const auto& [found, value] : {std::pair{0, 0.f}, {5, 100.f}, {7, 140.f}, {10, 200.f}, {12, 200.f}})
        EXPECT_FLOAT_EQ(EventBoxRules::SliderValue(requirements, found, 100), value) << found;
    // A single requirement leaves no step between two values, so the slider stays at 0 whatever
    // was found.
    EXPECT_FLOAT_EQ(EventBoxRules::SliderValue({0}, 3, 100), 0);
}

TEST(EventBoxRules, WhatTheBoxSaysAndWhereItsCurrencyShows) {
    // The wait is added to the present time and compared with the end: 100 + 60 lies before 1000,
    // but 100 + 960 = 1060 does not.
    EXPECT_TRUE(EventBoxRules::ComesBeforeTheEnd(60, 1000, 100));
    EXPECT_FALSE(EventBoxRules::ComesBeforeTheEnd(960, 1000, 100)) << "after the event's end";
    // The word "false" stands for no message in whatever case it is written, and so does an empty
    // text.
    for (const auto& [message, shown] :
         {std::pair{"false", false}, {"FaLsE", false}, {"", false}, {"The whole outfit is yours!", true}})
        EXPECT_EQ(EventBoxRules::IsMessageShown(message), shown) << message;
    for (const auto& [scene, shown] :
         {std::pair{"Home", true}, {"City", true}, {"EventGifts", false}, {"LuckyEventsHall", false}, {"Login", false}})
        EXPECT_EQ(EventBoxRules::MayShowOverScene(scene), shown) << scene;
}

TEST(EventBossRules, TheBattleAndTheFightsThatItAllows) {
    // Zero means that no battle is running, so it gives no value, just as unreadable text does. A
    // decimal comma is accepted.
    EXPECT_EQ(EventBossRules::BattleTimeLeft("0"), std::nullopt);
    EXPECT_EQ(EventBossRules::BattleTimeLeft("3725,5"), 3725.5);
    EXPECT_EQ(EventBossRules::BattleTimeLeft("soon"), std::nullopt);
    using enum EventBossRules::FightCheck;
    // Energy is tested before the level and one unit is enough. Level 6 is refused and level 7
    // passes, so the limit lies between them.
    EXPECT_EQ(EventBossRules::CheckFight(0, 20, true), NoEnergy);
    EXPECT_EQ(EventBossRules::CheckFight(3, 6, true), LevelTooLow);
    EXPECT_EQ(EventBossRules::CheckFight(3, 6, false), Allowed) << "the arena's fight again has no level test";
    EXPECT_EQ(EventBossRules::CheckFight(1, 7, true), Allowed);
}

TEST(ChristmasCalendarRules, TheFirstOfDecemberStandsOnItsWeekday) {
    // 1 December 2025 is a Monday, 2027 a Wednesday and 2024 a Sunday.
    EXPECT_EQ(ChristmasCalendarRules::LeadingEmptyCells(2025), 0);
    // The empty cells count from Monday: Wednesday has two days before it and Sunday six.
    EXPECT_EQ(ChristmasCalendarRules::LeadingEmptyCells(2027), 2);
    EXPECT_EQ(ChristmasCalendarRules::LeadingEmptyCells(2024), 6);
    // The day loses its leading zero, and a time behind the date is ignored. Text that is no date
    // gives an empty result, so callers must test it before use.
    EXPECT_EQ(ChristmasCalendarRules::ReadDay("2025-12-03")->day, "3");
    EXPECT_EQ(ChristmasCalendarRules::ReadDay("2025-12-30 00:00:00")->day, "30");
    EXPECT_FALSE(ChristmasCalendarRules::ReadDay("soon"));
}

class ChristmasCalendarTest : public ShellTest {
protected:
    // With 1000 of each currency, a purchase that is not sent cannot be put down to a lack of
    // money.
    ChristmasCalendarTest() {
        PlayerData.token = "token";
        PlayerData.emeralds = 1000;
        PlayerData.diamonds = 1000;
        Step(3);
    }

    EventChristmasCalendarPanel& Open() {
        gui.OpenChristmasCalendarEventPanel();
        Step();
        // The three dates differ in status, and the one with "1" is today's, which the panel
        // chooses on opening. The prices are a separate request, left for the test to answer.
        Answer("event/cc/get/data", R"({"rewards":{
            "2025-12-01":{"thumb":"a.png","type":"clothes","status":"2","owned":"False"},
            "2025-12-02":{"thumb":"b.png","type":"clothes","status":"1","owned":"False"},
            "2025-12-03":{"thumb":"c.png","type":"clothes","status":"0","owned":"False"}},
            "finalRewards":[{"thumb":"f.png","type":"clothes"}],"hasCalendarRewards":"False","hasFinalRewards":"False"})");
        Step();
        return *EventChristmasCalendarPanel::instance;
    }

    int Requests(std::string_view route) const {
        return static_cast<int>(std::ranges::count_if(
            http.sent, [route](const auto& exchange) { return Contains(exchange.request.url, route); }));
    }
};

TEST_F(ChristmasCalendarTest, TodaysDoorIsChosenAndOnlyTheDatesOfTheAnswerShow) {
    EventChristmasCalendarPanel& panel = Open();
    // The chosen thumb must exist before its date is read.
    ASSERT_TRUE(panel.selectedThumb);
    EXPECT_EQ(panel.selectedThumb->date, "2025-12-02");
    int shown = 0;
    // The panel's views are counted by whether they are active, so a view without a date in the
    // answer has to be hidden. Each true adds one.
    for (const auto& thumb : panel.thumbsViews) shown += thumb->IsActive();
    EXPECT_EQ(shown, 3);
}

TEST_F(ChristmasCalendarTest, NothingIsBoughtUntilThePricesHaveCome) {
    EventChristmasCalendarPanel& panel = Open();
    // The first thumb is 1 December, a day already past, and opening it has a price.
    panel.OnClickCalendarThumb(panel.thumbsViews[0].Get());
    panel.GetRewardFromDate();
    panel.GetFinalReward();
    Step();
    // Both the single day and the final reward must hold back, as neither price is known yet.
    EXPECT_EQ(Requests("event/cc/open/date"), 0);
    EXPECT_EQ(Requests("event/cc/get/final/reward"), 0);

    Answer("event/cc/get/prices", R"({"item":"50","final_item":"100"})");
    Step();
    // The same steps now send exactly one request, which shows that the missing prices were what
    // held them back.
    panel.OnClickCalendarThumb(panel.thumbsViews[0].Get());
    panel.GetRewardFromDate();
    Step();
    EXPECT_EQ(Requests("event/cc/open/date"), 1);
}

TEST_F(ChristmasCalendarTest, TodaysDoorNeedsNoPrice) {
    EventChristmasCalendarPanel& panel = Open();
    // No thumb is tapped and no price has come: today's door is already chosen and opens without
    // one.
    panel.GetRewardFromDate();
    Step();
    EXPECT_EQ(Requests("event/cc/open/date"), 1);
}

TEST_F(ChristmasCalendarTest, ChoosingAnotherDateOrOpeningTodayLeavesTodayUnframedAfterItsBurst) {
    EventChristmasCalendarPanel& panel = Open();
    // The second view is 2 December, which is today in the answer.
    const Node& today = *panel.thumbsViews[1]->node;
    ASSERT_TRUE(today.Find("goHighlightCurrentDay")->IsActive());
    // Choosing another date moves the frame. Today's highlight must go off and the chosen thumb's
    // must come on.
    panel.OnClickCalendarThumb(panel.thumbsViews[0].Get());
    EXPECT_FALSE(today.Find("goHighlightCurrentDay")->IsActive()) << "every selection frame goes";
    EXPECT_TRUE(panel.thumbsViews[0]->node->Find("objHighlight")->IsActive());

    panel.OnClickCalendarThumb(panel.thumbsViews[1].Get());
    panel.GetRewardFromDate();
    Step();
    Answer("event/cc/open/date", R"({"status":"1","reward":{"fashion_points":"5"}})");
    // After 0.7 seconds the burst is still on view; the 2 seconds added below take the animation
    // past its end.
    RunFor(0.7);
    EXPECT_TRUE(today.Find("goExplosion")->IsActive()) << "a burst behind the big tick";
    RunFor(2);
    EXPECT_FALSE(today.Find("goExplosion")->IsActive());
    EXPECT_TRUE(today.Find("goCheckmark")->IsActive());
    EXPECT_FALSE(today.Find("goCurrentDayFrame")->IsActive()) << "the claimed door is drawn afresh";
    EXPECT_FALSE(today.Find("goHighlightCurrentDay")->IsActive());
}

TEST_F(ChristmasCalendarTest, TheWonFinalRewardBurstsAndKeepsOnlyItsSmallTick) {
    EventChristmasCalendarPanel& panel = Open();
    // The animation is started directly, so this test needs no request for the final reward.
    panel.PlayFinalRewardWonAnimation();
    RunFor(0.7);
    EXPECT_TRUE(panel.node->Find("goFinalRewardExplosion")->IsActive());
    RunFor(2);
    EXPECT_FALSE(panel.node->Find("goFinalRewardExplosion")->IsActive());
    // The big tick belongs to the animation and goes with the burst, while the small one stays as
    // the lasting sign.
    EXPECT_FALSE(panel.node->Find("goFinalRewardBigCheckmark")->IsActive());
    EXPECT_TRUE(panel.node->Find("goFinalRewardAcquiredCheckmark")->IsActive());
}

TEST_F(ChristmasCalendarTest, TheFinalRewardsTipIsCentred) {
    EventChristmasCalendarPanel& panel = Open();
    panel.ShowInfoTooltip();
    Step();
    const Node* tip = panel.node->Find("tooltip");
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->Find("rectTooltip")->Get<Column>()->Alignment(), ChildAlignment::Center);
}

// Rewards that wait for her tap on a preview are read as the preview will read them, when their answer arrives.
class PreviewedRewards : public ShellTest {
protected:
    PreviewedRewards() { InstallNoticeServices(); }
};

// The same records go through three ways of arriving. A bad one has to throw while its answer is
// being read, and not later when the player taps.
TEST_F(PreviewedRewards, AMalformedRecordIsRefusedWithItsAnswer) {
    const auto claimAnswer = [](const std::string& item) {
        return Json::Parse(R"({"info":{"progress":"1","rewards":{"900":{"id":"900","status":"active","progress":"5",)"
                           R"("item":)" +
                           item + "}}}}");
    };
    const auto openingAnswer = [](const std::string& reward) {
        return Json::Parse(R"({"status":"1","timeLeft":"60","reward":)" + reward + "}");
    };
    const auto eventReward = [](const std::string& reward) {
        EventItemThumbData::Parse(Json::Parse(reward)).ReadForPreview();
    };
    // Each entry puts the record into the answer that its reader expects, so the loop below can
    // treat the three alike.
    const struct {
        const char* where;
        std::function<void(const std::string&)> arrive;
    } places[] = {
        {"the box's progress rewards", [&](auto& item) { EventBoxRewardsPopup::ReadRewards(claimAnswer(item)); }},
        {"the box's opening", [&](auto& reward) { EventBoxOpening::Parse(openingAnswer(reward)); }},
        {"any event's reward thumb", eventReward},
    };
    // The extra member is written straight after a comma, so it must not be empty or the JSON
    // would be broken.
    const auto item = [](const std::string& type, const std::string& member) {
        return R"({"type":")" + type +
               R"(","id":"1","num":"1","thumb":"t.png","html_image":"lady/dress/dress-$num.png",)"
               R"("html_indexes":["100"],)" +
               member + "}";
    };
    for (const auto& [where, arrive] : places) {
        EXPECT_NO_THROW(arrive(item("clothes", R"("color":"3","fashion_points":"5")"))) << where;
        EXPECT_NO_THROW(arrive(item("appearance", R"("item_type":"3","default_color":"3")"))) << where;
        // The colour -1 passes here because dollars have no preview to build. With clothes the
        // same value is refused below.
        EXPECT_NO_THROW(arrive(R"({"type":"dollars","amount":"-1","color":"-1"})")) << where << ": no preview";
        for (const std::string& bad :
             {item("clothes", R"("color":"-1")"), item("appearance", R"("item_type":"3","default_color":"300")"),
              item("clothes", R"("fashion_points":"many")")}) {
            EXPECT_THROW(arrive(bad), JsonError) << where << ": " << bad;
        }
    }
}

using BoxRewardView = ShellTest;

// One view is filled twice. The ticket comes from the template at once, whereas the clothes'
// picture has not been answered, so a sprite still there would be the old ticket.
TEST_F(BoxRewardView, ANewRewardDropsTheLastOnesIcon) {
    Write("Tests/BoxReward", R"(<Use template="Prefabs/InformPopups/Parts/RewardThumb"
        controller="EventBoxOpenBoxItemView" pictureSlotsSprite="Icons/Icons/Ticket"/>)");
    auto& view = *Templates::Create<EventBoxOpenBoxItemView>("Tests/BoxReward", gui.panelContainer);
    const Image& icon = *view.node->Find("imgThumb")->Get<Image>();
    view.PopulateRewardData(Json::Parse(R"({"type":"picture_slots","amount":"2"})"));
    // Without this the last check could pass just because no icon was ever set.
    ASSERT_TRUE(icon.GetSprite());
    view.PopulateRewardData(Json::Parse(R"({"type":"clothes","thumb":"img/thumbs/lady/dress-1.png"})"));
    EXPECT_FALSE(icon.GetSprite());
}

class EventBoxCollectorTest : public ShellTest {
protected:
    // The containers and the frequency are set between adding the collector and Initiate, so that
    // they are in place when it starts. The event ends an hour ahead, measured in seconds since
    // the start, and toCollect is the number of items that the server still offers.
    EventBoxCollector& Start(int toCollect) {
        PlayerData.token = "token";
        PlayerData.level = 25;
        EventBoxData.endOfEventSinceAppStartTime = static_cast<float>(SecondsSinceStart() + 3600);
        auto* collector = gui.node->Add<EventBoxCollector>();
        collector->itemContainer = gui.panelContainer.Get();
        collector->popupContainer = gui.panelContainer.Get();
        collector->showObjectOneIn = 2;
        collector->Initiate();
        Step();
        Answer("event/box/get/data",
               R"({"status":"1","eventId":"19","data":{"items":)" + std::to_string(toCollect) + "}}");
        Step();
        return *collector;
    }

    // The scene is announced but not loaded, since the collector needs just the event and the
    // name. The short run gives the item time to appear.
    int ItemsAfter(const std::string& scene) {
        Scenes::Current().onLoaded(scene);
        RunFor(0.3);
        int items = 0;
        for (const Node* child : gui.panelContainer->Children())
            items += child->Get<EventBoxCollectorItem>() != nullptr;
        return items;
    }

    // Null when no item exists, which some tests check for. Those that tap it have to know that
    // one is there.
    EventBoxCollectorItem* Item() const { return FindAnywhere<EventBoxCollectorItem>(); }
};

TEST_F(EventBoxCollectorTest, AnItemShowsOverOrdinaryScenesAndATapCollectsItOnce) {
    Start(1);
    EXPECT_EQ(ItemsAfter("EventGifts"), 0);
    EXPECT_EQ(ItemsAfter("Login"), 0);
    EXPECT_EQ(ItemsAfter("Home"), 1);
    // Both taps come before a Step, so the second arrives while the first one's request is still
    // without an answer.
    Item()->OnClickItem();
    Item()->OnClickItem();
    Step();
    EXPECT_EQ(std::ranges::count_if(
                  http.sent, [](const auto& sent) { return Contains(sent.request.url, "event/box/collect/target"); }),
              1);
    Answer("event/box/collect/target", R"({"status":"1","message":"Found!"})");
    Step();
    // The answer names no amount, so the balance stays at 0.
    EXPECT_EQ(EventBoxData.boxCurrencyAmount, 0);
    EXPECT_FALSE(Item());
    // The item has gone and its popup brings the message.
    EXPECT_TRUE(FindAnywhere<EventBoxCollectorPopup>());
}

TEST_F(EventBoxCollectorTest, WithNothingLeftOneMoreItemSaysSoAndThenNoneShows) {
    EventBoxCollector& collector = Start(0);
    // Even with 0 items to collect one is still shown, and tapping it tells the player that none
    // are left.
    EXPECT_EQ(ItemsAfter("City"), 1);
    Item()->OnClickItem();
    Step();
    // The tap uses up the last such showing, so Home gets no item afterwards.
    EXPECT_EQ(collector.showsWithoutAbleToCollect, 0);
    EXPECT_EQ(ItemsAfter("Home"), 0);
}

TEST_F(EventBoxCollectorTest, NoItemAfterTheEventsEnd) {
    Start(3);
    // The end is moved into the past after a normal start, so this shows that the time is tested
    // when a scene comes and not just at the beginning.
    EventBoxData.endOfEventSinceAppStartTime = static_cast<float>(SecondsSinceStart() - 1);
    EXPECT_EQ(ItemsAfter("Home"), 0);
}

// The scene's controls (Home's Tasks, a window's rows) stay clear of it, and what comes over it later (a sheet, the
// planning's window, a wheel, a cart) hides it until it goes.
TEST_F(EventBoxCollectorTest, TheItemKeepsOffControlsAndHidesUnderWhatComesOverIt) {
    Start(3);
    Node* controls = Root()->AddChild("controls");
    controls->SetSize({Screen::CanvasSize().x / 2, Screen::CanvasSize().y});
    // With pivot and position both at zero the button covers one half of the canvas over its full
    // height, which leaves the other half free.
    controls->SetPivot({0, 0});
    controls->SetCanvasPosition({0, 0});
    controls->Add<Button>();
    // Six scenes give the item six chances to land on the button. The count stays at 1, so an item
    // does not pile up on the one before it.
    for (const std::string scene : {"Home", "City", "PartyCenter", "Home", "City", "PartyCenter"}) {
        ASSERT_EQ(ItemsAfter(scene), 1);
        const Node& item = *Item()->node->Find("itemToCollect");
        EXPECT_TRUE(item.IsActiveInTree()) << scene;
        EXPECT_FALSE(item.CanvasBounds().Overlaps(controls->CanvasBounds())) << scene;
    }

    Node* sheet = Root()->AddChild("sheet");
    sheet->FillParent();
    sheet->Add<Button>();
    // Nothing tells the collector about the sheet; it has to notice it while time runs.
    RunFor(0.3);
    // The item itself is still found, as just its visible part is switched off. That is how it can
    // return once the sheet is destroyed.
    EXPECT_FALSE(Item()->node->Find("itemToCollect")->IsActive());
    sheet->Destroy();
    RunFor(0.3);
    EXPECT_TRUE(Item()->node->Find("itemToCollect")->IsActive());

    // With no free place it waits out the scene unseen.
    Node* more = Root()->AddChild("more");
    more->SetSize(controls->Size());
    more->SetPivot({0, 0});
    // This second button begins where the first ends and has the same size, so together they leave
    // no room.
    more->SetCanvasPosition({controls->Size().x, 0});
    more->Add<Button>();
    // The item exists even so; it is its visible part that stays hidden.
    ASSERT_EQ(ItemsAfter("Home"), 1);
    RunFor(0.3);
    EXPECT_FALSE(Item()->node->Find("itemToCollect")->IsActive());
}

// A figure that fills the scene's rectangle, as hers does on Home, keeps the item off where she is drawn, not off all
// of her rectangle.
TEST_F(EventBoxCollectorTest, TheItemStandsBesideAFigureThatFillsTheScene) {
    Start(3);
    auto* figure = Templates::Create<BasicModelController>("Prefabs/Models/Picture", Root());
    figure->node->FillParent();
    Image& picture = *figure->node->Get<Image>();
    // Stretching maps the picture onto the whole rectangle, so columns 10 to 19 of 30 fall on
    // exactly the middle third of the scene.
    picture.SetFit(ImageFit::Stretch);
    // Drawn in the middle third across, over the whole height.
    Bitmap drawn{30, 30};
    // Only these pixels are written, as opaque white. They are what counts as the figure.
    for (int y = 0; y < 30; ++y)
        for (int x = 10; x < 20; ++x) std::memset(drawn.Pixel(x, y), 0xff, 4);
    picture.SetTexture(Texture::Create(drawn));
    Step();
    const Rect screen = figure->node->CanvasBounds();
    // The same third in canvas units. The figure's own bounds would be useless here, because they
    // cover the whole scene and any item would overlap them.
    const Rect her{{screen.min.x + screen.Size().x / 3, screen.min.y},
                   {screen.min.x + screen.Size().x * 2 / 3, screen.max.y}};
    // Repeated so that one lucky place does not pass for a rule.
    for (const std::string scene : {"Home", "City", "Home", "City", "Home", "City"}) {
        ASSERT_EQ(ItemsAfter(scene), 1);
        const Node& item = *Item()->node->Find("itemToCollect");
        EXPECT_TRUE(item.IsActiveInTree()) << scene;
        EXPECT_FALSE(item.CanvasBounds().Overlaps(her)) << scene;
    }
}

class EventBossArenaTest : public ShellTest {
protected:
    // The duel's answer is needed before the buttons can be judged, so the arena's node is
    // returned only after it.
    Node& EnterArena() {
        PlayerData.token = "token";
        Scenes::Current().Load("Arena");
        Step(3);
        Answer("arena/duel", R"({"lady_image": "img/me.png", "total_popularity": {"style": "63"}})");
        Step(2);
        return *FindAnywhere<Arena>()->node;
    }
};

TEST_F(EventBossArenaTest, AfterABossFightHerButtonsStandInPlaceOfTheSearch) {
    for (const bool isBossDuel : {false, true}) {
        // Set before the scene loads, as entering the arena reads the flag and clears it again.
        EventBossArena::isDuelBossEvent = isBossDuel;
        Node& arena = EnterArena();
        EXPECT_EQ(arena.Find("defaultSearchButton")->IsActive(), !isBossDuel);
        EXPECT_EQ(arena.Find("bossFightAgainButton")->IsActive(), isBossDuel);
        EXPECT_EQ(arena.Find("bossBackButton")->IsActive(), isBossDuel);
        // Were it left set, the next ordinary duel would show the boss buttons too.
        EXPECT_FALSE(EventBossArena::isDuelBossEvent) << "the buttons are set up once";
    }
}

TEST_F(EventBossArenaTest, AParticipantsNameIsShownAsSheWroteItWithHerWinsAlikeInEveryLanguage) {
    Translation::LoadRequest("ar");
    RunFor(0.2);
    // The translated text contains a closing bracket followed by a quote, which would end a plain
    // raw string, hence the json delimiter.
    Answer("translations_ar", R"json({"event_boss_name_wins": "{0} ({1} فوز)"})json");
    RunFor(0.2);
    const Ref row = Templates::Create<EventBossParticipantView>("Prefabs/Events/Boss/ParticipantRow", Root());
    Step();
    row->PopulateData(Json::Parse(R"({"rank": "1", "lady_name": "<b>Mia</b>", "wins": "3"})"));
    // The marks U+2068 and U+2069 isolate the name, so its direction does not disturb the text
    // around it in a language written from right to left. Her tags appear as typed, and the wins
    // are a bare 3 without the translated word.
    EXPECT_EQ(row->node->Find("txtName")->Get<Label>()->PlainText(), "\u2068<b>Mia</b>\u2069 (3)");
    // The translation is shared, so Arabic would otherwise carry over into the tests that follow.
    Translation::Reset();
}

} // namespace
} // namespace velmora
