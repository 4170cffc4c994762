/*
 * Drives the party planning window, its planner popup, the step tabs and several step screens,
 * built from their templates and fed with faked server answers. A test makes a screen, opens it,
 * answers the request that this sends and lets time run before it reads nodes and fields, so the
 * order of these calls matters. Static readers, such as those for tasks, cars and date offers, are
 * also tested straight from JSON. A second fixture opens the date step with data of the test's
 * choice.
 */
#include <map>

#include "core/state/PlayerData.h"
#include "engine/templates/Templates.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/scroll/ScrollView.h"
#include "party/planning/PartyPlanningController.h"
#include "party/planning/PartyPlanningHirePlanner.h"
#include "party/planning/PlanningStepFinishedPopup.h"
#include "party/planning/PlanningStepTab.h"
#include "party/planning/games/search/PartyPlanningStepHireMusicians.h"
#include "party/planning/steps/PartyPlanningStepBuyCar.h"
#include "party/planning/steps/PartyPlanningStepChooseDate.h"
#include "party/planning/views/CurrencyPriceView.h"
#include "party/planning/views/InvitationView.h"
#include "support/shell/ShellTest.h"

namespace velmora {
namespace {

class PartyPlanningTest : public ShellTest {
protected:
    // The result of the search is dereferenced unchecked, so the path has to name a template that
    // holds a T.
    template <class T>
    T& Make(std::string_view path) {
        Node* root = Templates::Create(path, Root());
        Step();
        return *root->GetInChildren<T>(Search::All);
    }

    PartyPlanningController& Window() { return Make<PartyPlanningController>("Prefabs/PartyPlanning/PlanningWindow"); }

    // Answers for a wedding, type 3, with both numbers as text. The position counts from 1 while
    // the window's indexes count from 0: position 4 is tab index 3. Doubled braces are literal
    // ones to fmt.
    void AnswerPlanning(std::string_view position, std::string_view secondsLeft) {
        Answer("party/planning/get/data", fmt::format(R"({{"status": "1", "partyName": "wedding",
            "party": {{"type": "3", "id": "102"}}, "unlockedStepPosition": "{}", "agentTimeLeft": "{}"}})",
                                                      position, secondsLeft));
        Step();
    }

    bool HasWaiting(std::string_view route) const {
        return std::ranges::any_of(http.sent, [&](const FakeHttp::Exchange& exchange) {
            return !exchange.isCompleted && exchange.request.url.find(route) != std::string::npos;
        });
    }
};

// With no planner time left, position 1 has no step before it to show, so the planner popup opens,
// the window closes and the current index falls back to -1. Position 4 is index 3, so the window
// stays open and selects index 2.
TEST_F(PartyPlanningTest, WithoutPlannerTimeTheFirstStepSendsHerToThePlannerAndALaterOneToTheStepBefore) {
    auto& planner = Make<PartyPlanningHirePlanner>("Prefabs/PartyPlanning/HirePlanner");
    PartyPlanningController& window = Window();

    window.Open(&planner, false);
    AnswerPlanning("1", "0");
    EXPECT_TRUE(HasWaiting("party/planning/get/agent/prices")) << "the planner popup asks for its prices";
    EXPECT_EQ(window.tabCurrentStepIndex, -1) << "the next opening goes to the unlocked step again";
    RunFor(1);
    EXPECT_FALSE(window.node->IsActive());

    window.Open(&planner, false);
    AnswerPlanning("4", "0");
    EXPECT_EQ(window.tabSelectedIndex, 2);
    EXPECT_EQ(window.tabCurrentStepIndex, 3);
    EXPECT_TRUE(window.node->IsActive());
}

TEST_F(PartyPlanningTest, ThePlannerTilesTakeThePlansInTheServersOrderAndATapTwiceHiresOnce) {
    auto& planner = Make<PartyPlanningHirePlanner>("Prefabs/PartyPlanning/HirePlanner");
    planner.OpenPlanner();
    // The keys tell the server's order from one sorted as text, where 10 would come first and plan
    // 9 would not stand at index 2. The fourth plan finds no tile and is dropped, and a price may
    // be a number or a text.
    Answer("party/planning/get/agent/prices", R"({"7": 150, "8": "280", "9": 1500, "10": 9999})");
    Step();
    ASSERT_EQ(planner.plans.size(), 3u);
    EXPECT_EQ(planner.plans[2]->planId, "9");
    EXPECT_EQ(planner.plans[2]->txtPrice->Text(), "1,500");
    EXPECT_FALSE(planner.btnHire->IsInteractable()) << "nothing is chosen yet";

    PlayerData.emeralds = 1000;
    planner.plans[1]->OnSelectPlan();
    planner.plans[0]->OnSelectPlan();
    EXPECT_EQ(planner.selectedPlan.Get(), planner.plans[0].Get());
    EXPECT_FALSE(planner.plans[1]->goSelectedView->IsActive());
    // No step runs between the two clicks, so the second meets a request that is still unanswered
    // and must not send another.
    planner.OnHireClick();
    planner.OnHireClick();
    EXPECT_EQ(http.Waiting("party/planning/hire/agent").Field("plan"), "7");
    const auto hires = std::ranges::count_if(
        http.sent, [](const auto& exchange) { return exchange.request.url.find("hire/agent") != std::string::npos; });
    EXPECT_EQ(hires, 1);
}

TEST_F(PartyPlanningTest, AtEveryOpeningThePlannersHireButtonWaitsForThePricesAndAChoice) {
    auto& planner = Make<PartyPlanningHirePlanner>("Prefabs/PartyPlanning/HirePlanner");
    // The first round leaves a chosen plan and a live button behind, so the second proves that
    // reopening turns the button off until new prices come and a plan is chosen.
    for (int opening = 0; opening < 2; ++opening) {
        planner.OpenPlanner();
        Step();
        EXPECT_FALSE(planner.btnHire->IsInteractable()) << "opening " << opening;
        Answer("party/planning/get/agent/prices", R"({"7": 150, "8": 280})");
        Step();
        planner.plans[1]->OnSelectPlan();
        EXPECT_TRUE(planner.btnHire->IsInteractable());
        planner.popup->Hide();
        Step();
    }
}

TEST_F(PartyPlanningTest, ThePlannerPopupThatGetsNoPricesSaysWhyAndCloses) {
    // One answer is a refusal with a message, the other is readable JSON of the wrong shape, an
    // array in place of an object. Either must end with neither the content nor the loading view
    // showing.
    for (const char* answer : {R"({"status": "0", "message": "Not now."})", R"(["not", "prices"])"}) {
        auto& planner = Make<PartyPlanningHirePlanner>("Prefabs/PartyPlanning/HirePlanner");
        planner.OpenPlanner();
        Answer("party/planning/get/agent/prices", answer);
        Step(30);
        EXPECT_FALSE(planner.goContent->IsActive()) << answer;
        EXPECT_FALSE(planner.goLoading->IsActive()) << answer;
        EXPECT_FALSE(planner.node->IsActiveInTree()) << answer;
        planner.node->DestroyNow();
    }
}

// 3725 seconds are 1 hour, 2 minutes and 5 seconds, so 1:02:05. Below an hour the hours drop out,
// 125 giving 02:05; from a day on they simply run on, 90000 giving 25:00:00. The timer sits at the
// unlocked tab: position 2 is index 1, position 3 is index 2.
TEST_F(PartyPlanningTest, ThePlannersTimeCountsDownOnTheUnlockedTabAsAClockOrFromADayOnInTheLongForm) {
    PartyPlanningController& window = Window();
    window.Open(nullptr, true);
    AnswerPlanning("2", "3725");
    Label* timer = window.TabsCurrent()[1]->CurrentTimer();
    EXPECT_TRUE(timer->node->IsActiveInTree());
    EXPECT_EQ(timer->Text(), "1:02:05");
    EXPECT_FALSE(window.TabsCurrent()[0]->CurrentTimer()->node->IsActive());

    window.Open(nullptr, false);
    AnswerPlanning("3", "90000");
    EXPECT_EQ(window.TabsCurrent()[2]->CurrentTimer()->Text(), "25:00:00");
    EXPECT_EQ(PartyPlanningController::FormatPlannerTime(125), "02:05");
}

// A tab's icon is how she tells the steps apart along the row: the meals show what they serve, the food a serving
// dome rather than dice and the wedding's cake a cake rather than the gifts' parcel, and no two steps of a row look
// alike.
TEST_F(PartyPlanningTest, EachStepsTabShowsAnIconOfItsOwnAndTheMealsShowWhatTheyServe) {
    Node* window = Window().node;
    const auto iconOf = [](Node* tab) {
        const Image* icon = tab->Find("imageTabIcon")->Get<Image>();
        return icon && icon->GetSprite() ? icon->GetSprite()->path : std::string();
    };
    const std::pair<const char*, const char*> meals[] = {
        {"engagement_food", "Icons/Ui/Cloche"},
        {"wedding_food", "Icons/Ui/Cloche"},
        {"wedding_weddingcake", "Icons/Ui/Cake"},
        {"wedding_gifts", "Icons/Ui/Gift"},
    };
    for (const auto& [tab, sprite] : meals) EXPECT_EQ(iconOf(window->Find(tab)), sprite) << tab;

    for (const char* row : {"engagementTabsScrollRect", "weddingTabsScrollRect", "weddingSubtasksTabsScrollRect"}) {
        // The map is fresh for a row, since an icon may recur in another one: the engagement's
        // food and the wedding's share theirs. emplace keeps the first entry on a clash and
        // returns it, so the failure can name both tabs.
        std::map<std::string, std::string> stepOfIcon;
        for (Node* tab : window->Find(row)->Get<ScrollView>()->Content()->Children()) {
            if (!tab->Get<PlanningStepTab>()) continue;
            const std::string icon = iconOf(tab);
            EXPECT_FALSE(icon.empty()) << tab->name;
            const auto [first, isNew] = stepOfIcon.emplace(icon, tab->name);
            EXPECT_TRUE(isNew) << tab->name << " shows the icon of " << first->second << ": " << icon;
        }
    }
}

// The bridesmaids' step is one tab of two halves: her bridesmaids beside their tasks, at the height of the other tabs,
// and, while it is the step under way, both halves risen alike over the countdown under the tasks.
TEST_F(PartyPlanningTest, TheBridesmaidsTabHoldsItsTasksBesideItAtTheHeightOfTheOtherTabs) {
    PartyPlanningController& window = Window();
    const auto iconOf = [](Node* tab) { return tab->Find("imageTabIcon")->CanvasBounds(); };
    const auto nameOf = [](Node* tab) { return tab->Find("txtTabName")->CanvasBounds(); };
    window.Open(nullptr, true);
    // At position 2 the bridesmaids' tab, index 2, is not yet under way, so it should line up with
    // the date tab. Position 3 below puts it under way and should lift both of its halves.
    AnswerPlanning("2", "3725");
    Step();
    Node* date = window.TabsCurrent()[0]->node;
    PlanningStepTab& bridesmaids = *window.TabsCurrent()[2];
    Node* tasks = bridesmaids.SubTab()->node;
    EXPECT_NEAR(iconOf(bridesmaids.node).Center().y, iconOf(date).Center().y, 1);
    EXPECT_NEAR(iconOf(tasks).Center().y, iconOf(bridesmaids.node).Center().y, 1);
    EXPECT_TRUE(nameOf(bridesmaids.node).Intersection(tasks->CanvasBounds()).IsEmpty());

    window.Open(nullptr, false);
    AnswerPlanning("3", "3725");
    Step();
    const Rect timer = bridesmaids.CurrentTimer()->node->CanvasBounds();
    EXPECT_TRUE(bridesmaids.CurrentTimer()->node->IsActiveInTree());
    EXPECT_NEAR(iconOf(tasks).Center().y, iconOf(bridesmaids.node).Center().y, 1);
    EXPECT_GT(iconOf(tasks).Center().y, iconOf(date).Center().y + 1);
    EXPECT_GE(nameOf(tasks).min.y, timer.max.y - 1);
}

// A task of status 2 is passed over and the first with another status wins: in the first row that
// is task 2 with status 0, so index 1, although task 3 has status 1. -1 means that no task was
// found, and an empty array gives it too.
TEST_F(PartyPlanningTest, ABridesmaidsTasksOpenAtTheFirstUnderWayAndWithNoneUnderWayTheWindowCloses) {
    const std::pair<const char*, int> cases[] = {
        {R"({"1": {"status": "2"}, "2": {"status": "0"}, "3": {"status": "1"}})", 1},
        {R"({"1": {"status": "2"}, "2": {"status": "2"}})", -1},
        {R"([])", -1},
    };
    for (const auto& [tasks, index] : cases)
        EXPECT_EQ(PartyPlanningController::FindCurrentTask(Json::Parse(tasks)), index) << tasks;

    PartyPlanningController& window = Window();
    window.OpenWeddingSubtasks("60", -1, -1, false);
    EXPECT_EQ(http.Waiting("party/planning/bridesmaids/get/tasks").Field("party_id"), "60");
    Answer("party/planning/bridesmaids/get/tasks", R"({"status": "1", "tasks": {"1": {"status": "2"}}})");
    RunFor(1);
    EXPECT_FALSE(window.node->IsActive()) << "no task is under way: nothing is left over the scene";

    window.OpenWeddingSubtasks("60", -1, -1, false);
    Answer("party/planning/bridesmaids/get/tasks", "garbage");
    RunFor(1);
    EXPECT_FALSE(window.node->IsActive()) << "an answer that cannot be read leaves no invisible window either";

    window.OpenWeddingSubtasks("60", -1, -1, false);
    Answer("party/planning/bridesmaids/get/tasks",
           R"({"status": "1", "tasks": {"1": {"status": "2"}, "2": {"status": "1"}}})");
    RunFor(1);
    EXPECT_TRUE(window.node->IsActive());
    EXPECT_EQ(window.tabSelectedIndex, 1);
    EXPECT_EQ(window.planningType, "3");
    EXPECT_TRUE(window.TabsCurrent().back()->node->IsActive()) << "the last task is a bridesmaid's";
}

TEST_F(PartyPlanningTest, HerPlanningAfterABridesmaidsTasksHidesTheTasksRowEvenWhenTheAnswerNamesNoPlanning) {
    PartyPlanningController& window = Window();
    window.OpenWeddingSubtasks("60", 1, 1, false);
    RunFor(1);
    // The tab is held from before the reopening, since TabsCurrent() may then give another row.
    // That it shows at first is asserted, or the last check would pass for a row that had not
    // appeared at all.
    const Ref<PlanningStepTab> task = window.TabsCurrent().front();
    ASSERT_TRUE(task->node->IsActiveInTree());

    window.Open(nullptr, true);
    Answer("party/planning/get/data", R"({"status": "1", "unlockedStepPosition": "1", "agentTimeLeft": "60"})");
    Step();
    EXPECT_FALSE(task->node->IsActiveInTree()) << "the tasks' row is hers no more";
}

// An action pairs an owner with a callback, and an empty one means none. A second press must not
// run the callback again, so the counters stay at 1.
TEST_F(PartyPlanningTest, TheStepFinishedPopupShowsNextOnlyWithANextActionAndRunsEachActionOnce) {
    auto& popup = Make<PlanningStepFinishedPopup>(PlanningStepFinishedPopup::kTemplate);
    int closed = 0;
    popup.Show("Done", {&owner, [&] { ++closed; }}, {});
    EXPECT_FALSE(popup.goPopupPartyPlanStepNextButton->IsActive());
    popup.OnPartyPlanStepFinishPopupOkay();
    popup.OnPartyPlanStepFinishPopupOkay();
    EXPECT_EQ(closed, 1);
    int next = 0;
    popup.Show("Done", {}, {&owner, [&] { ++next; }});
    EXPECT_TRUE(popup.goPopupPartyPlanStepNextButton->IsActive());
    popup.OnPartyPlanStepFinishPopupNext();
    popup.OnPartyPlanStepFinishPopupNext();
    EXPECT_EQ(next, 1);
}

TEST_F(PartyPlanningTest, APriceShowsTheIconsOfItsCurrencyAndAnUnknownOneLeavesThemAsTheyWere) {
    Write("Test/Price", R"(<Node controller="CurrencyPriceView">
        <Node name="goDollarsIcon"/><Node name="goEmeraldsIcon"/><Node name="goDiamondsIcon"/><Label name="txtAmount"/>
    </Node>)");
    auto& view = Make<CurrencyPriceView>("Test/Price");
    struct Row {
        const char* currency;
        bool dollars, emeralds, diamonds;
    };
    // The rows share one view and depend on their order. An unknown currency keeps the icons as
    // they stand: coins expects emeralds and diamonds because the row before it has just lit both.
    // The amount is written even then, and without a thousands comma.
    const Row rows[] = {{"EMERALDS", false, true, false},
                        {"2", false, true, true},
                        {"coins", false, true, true},
                        {"Dollar", true, false, false},
                        {"3", false, false, true}};
    for (const Row& row : rows) {
        view.Set(row.currency, 1200);
        EXPECT_EQ(view.goDollarsIcon->IsActive(), row.dollars) << row.currency;
        EXPECT_EQ(view.goEmeraldsIcon->IsActive(), row.emeralds) << row.currency;
        EXPECT_EQ(view.goDiamondsIcon->IsActive(), row.diamonds) << row.currency;
        EXPECT_EQ(view.txtAmount->Text(), "1200");
    }
    // The name is wrapped in the Unicode isolates U+2068 and U+2069, so that a name written from
    // right to left cannot reorder the level after it.
    EXPECT_EQ(InvitationView::NameWithLevel({.name = "Ann", .level = "12"}), "\u2068Ann\u2069 (12)");
}

// Tags are stripped from the tooltip, except that a br becomes a line break. Colour numbers become
// text, and $color in the pattern is replaced by the chosen one: 3 gives c3.png and an empty
// colour plain c.png.
TEST_F(PartyPlanningTest, ACarsTooltipLosesItsMarkupAndItsPictureTakesTheChosenColour) {
    const auto car = PartyPlanningStepBuyCar::CarData::Parse(Json::Parse(
        R"({"id": "7", "colors": [3, 7, 12], "currency": "2", "price": "400", "tooltip": "<b>Amore</b><br/>Spider",
            "body_pattern": "img/cars/roadster-c$color.png"})"));
    EXPECT_EQ(car.tooltip, "Amore\nSpider");
    EXPECT_EQ(car.colors, (std::vector<std::string>{"3", "7", "12"}));
    EXPECT_EQ(car.GetImgUrl("3"), "img/cars/roadster-c3.png");
    EXPECT_EQ(car.GetImgUrl(""), "img/cars/roadster-c.png");
}

// A band that she has found is hers: on the hire grid it keeps its colours, no veil over its picture, and only its
// button turns away a second pick.
TEST_F(PartyPlanningTest, AFoundBandKeepsItsColoursOnTheHireGrid) {
    auto& step = Make<PartyPlanningStepHireMusicians>("Prefabs/PartyPlanning/Games/HireMusicians");
    // Band 2 is the only one from 1 to 6 that is absent from availableMusic, and this alone makes
    // it a found one on the grid.
    Answer("party/planning/get/step/data", R"({"completed": "true", "data": {"activeMusic": "false",
        "availableMusic": ["1", "3", "4", "5", "6"]}})");
    Step();
    Node* found = step.node->Find("trHireGrid/2");
    Node* open = step.node->Find("trHireGrid/1");
    ASSERT_TRUE(found && open);
    EXPECT_TRUE(found->Find("goDone")->IsActiveInTree());
    EXPECT_FALSE(found->Get<Button>()->IsInteractable());
    const Rect picture = found->Find("picture")->CanvasBounds();
    for (const Graphic* graphic : found->GetAllInChildren<Graphic>()) {
        EXPECT_EQ(graphic->StateTint(), Color::White()) << graphic->node->Path();
        if (graphic->node->IsWithin(found->Find("goDone")))
            EXPECT_FALSE(graphic->node->CanvasBounds().Overlaps(picture)) << graphic->node->Path();
    }
}

// The date step

using DateStep = PartyPlanningStepChooseDate;

TEST_F(PartyPlanningTest, TheDateStepPreselectsHerSavedDateAndHourOrElseTheFirstFreeHour) {
    // true marks a free hour. With nothing saved, the first date that has a free hour is taken:
    // date index 1 and its 19:00, hour index 1. A saved date and hour win even when that hour is
    // not free, hence 1 and 0 for 18:00. A saved date that is not offered falls to 0 and 0,
    // without a search for a free hour.
    const Json offer = Json::Parse(R"({"2026-05-01": {"18:00": false, "19:00": false},
                                       "2026-05-02": {"18:00": false, "19:00": true},
                                       "2026-05-03": "none"})");
    struct Row {
        std::string date, hour;
        int dateIndex, hourIndex;
    };
    const Row rows[] = {{"", "", 1, 1}, {"2026-05-02", "18:00", 1, 0}, {"2026-05-09", "", 0, 0}};
    for (const Row& row : rows) {
        const DateStep::Offer read = DateStep::ReadOffer(offer, row.date, row.hour);
        EXPECT_EQ(read.dateIndex, row.dateIndex) << row.date;
        EXPECT_EQ(read.hourIndex, row.hourIndex) << row.date;
    }
    const DateStep::Offer read = DateStep::ReadOffer(offer, "", "");
    EXPECT_FALSE(read.dates[0].IsDateValid());
    EXPECT_TRUE(read.dates[2].validHours.empty()) << "hours that are not an object are none";
    EXPECT_TRUE(DateStep::ReadOffer(Json::Parse("{}"), "", "").dates.empty());
}

class DateStepTest : public PartyPlanningTest {
protected:
    // Puts data into the answer as raw JSON, so it has to be a complete value, and gives the step
    // a second to settle.
    DateStep& Open(std::string_view data) {
        DateStep& step = Make<DateStep>("Prefabs/PartyPlanning/Steps/ChooseDate");
        Answer("party/planning/get/step/data", fmt::format(R"({{"completed": "false", "data": {}}})", data));
        RunFor(1);
        return step;
    }
};

TEST_F(DateStepTest, WithoutDatesOrHoursTheWheelsOpenEmptyAndNothingIsChosen) {
    // The answer has no validDate. Index 0 is then past the end of both empty wheels, so a
    // selection has to be ignored.
    DateStep& step = Open(R"({"canChangeDate": "true"})");
    EXPECT_TRUE(step.planningDates.empty());
    step.OpenDatePicker();
    RunFor(1);
    step.OnSelectDateTime(0);
    step.CloseDropdown();
    step.OpenHourPicker();
    RunFor(1);
    step.OnSelectDateTime(0);
    EXPECT_EQ(step.selectionType, DateStep::SelectionType::None);
}

TEST_F(DateStepTest, AnotherDateTakesItsFirstFreeHourSoThatNoHourOutsideItIsUsed) {
    // OnSelectDateTime serves both wheels and takes its index for the one just opened, which is
    // why a picker is opened before a selection. 19:00 is index 2 on the first date, but the
    // second has just two hours, so keeping index 2 would point past them. A change of date
    // therefore resets the hour to the first free one, 21:00 at index 1, and drops the choice back
    // to a date alone.
    DateStep& step = Open(R"({"validDate": {"2026-05-01": {"17:00": false, "18:00": false, "19:00": true},
                                        "2026-05-02": {"20:00": false, "21:00": true},
                                        "2026-05-03": {}}})");
    step.OpenDatePicker();
    RunFor(1);
    step.OnSelectDateTime(0);
    step.OpenHourPicker();
    RunFor(1);
    step.OnSelectDateTime(2);
    EXPECT_EQ(step.selectionType, DateStep::SelectionType::DateAndHour);

    step.OpenDatePicker();
    RunFor(1);
    step.OnSelectDateTime(1);
    EXPECT_EQ(step.selectedHourIndex, 1) << "the hour is asked again, from the date's first free one";
    EXPECT_EQ(step.selectionType, DateStep::SelectionType::Date);
    step.OpenHourPicker();
    RunFor(1);
    step.OnSelectDateTime(0);

    step.OpenDatePicker();
    RunFor(1);
    step.OnSelectDateTime(2);
    EXPECT_EQ(step.selectedHourIndex, 0);
    step.OpenHourPicker();
    RunFor(1);
    step.OnSelectDateTime(0);
    // The last date has no hours, so hour index 0 has nothing behind it and saving must send no
    // request.
    step.OnPressSaveDate();
    RunFor(1);
    EXPECT_FALSE(HasWaiting("party/planning/date/save")) << "a date without hours is not saved";
}

} // namespace
} // namespace velmora
