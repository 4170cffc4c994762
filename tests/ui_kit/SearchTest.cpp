/*
 * Checks the search for a lady by name, from the plain text rules and parsers up to the panel and
 * the bare list that show the answers. The fixture tests build a controller from markup, work it
 * with simulated taps, hand a JSON answer to the waiting request or straight to the list, step two
 * frames and then read the labels of the active cells. Both lists get the same two ladies, so both
 * must arrive at the same row texts.
 */
#include "support/ui_kit/KitTest.h"
#include "ui_kit/search/LadyNameSearchPanel.h"
#include "ui_kit/search/LadySearchResultData.h"
#include "ui_kit/search/NameWithLevel.h"
#include "ui_kit/search/SearchLadyNameScrollController.h"

namespace velmora {

using SearchTest = KitTest;

namespace {

// The first name is escaped once and the second twice: "&amp;nbsp;" becomes "&nbsp;" after one
// decoding and a space only after another. Both lists must show "Ann Lee", so a single pass would
// not do.
constexpr const char* kTwoLadies =
    R"([{"id": "7", "player_id": "70", "name": "Mia &amp; Co", "level": "12"},
        {"id": "8", "player_id": "80", "name": "Ann&amp;nbsp;Lee", "level": "3"}])";

// Texts come back in the order of the active cells. Each cell must hold a node of the given name
// that carries a Label, because neither lookup is checked.
std::vector<std::string> Shown(RecyclingScroller& scroller, std::string_view labelName) {
    std::vector<std::string> texts;
    for (CellView* cell : scroller.ActiveCellViews())
        texts.push_back(cell->node->Find(labelName)->Get<Label>()->Text());
    return texts;
}

} // namespace

TEST(NameSearchRules, ALevelFollowsTheNameInReadingOrderAndTwoUnitsAreEnough) {
    // U+2068 and U+2069 isolate the name's own direction, so a right-to-left name cannot pull the
    // bracketed level to its other side.
    EXPECT_EQ(NameWithLevel("Mia", "12"), "\u2068Mia\u2069(12)");
    // Length is counted neither in bytes nor in characters: "é" is two UTF-8 bytes yet too short,
    // while the single emoji is long enough, as it takes two UTF-16 units. Spaces count like
    // letters.
    const std::vector<std::pair<std::string, bool>> texts{{"", false},  {"M", false}, {"é", false},
                                                          {"  ", true}, {"Mi", true}, {"😀", true}};
    for (const auto& [text, isLongEnough] : texts) EXPECT_EQ(IsLongEnoughForNameSearch(text), isLongEnough) << text;
}

TEST(NameSearchRules, RowsKeepTheAnswersOrderAndAnythingButAListFindsNoOne) {
    const std::vector<LadySearchResultData> ladies = LadySearchResultData::ParseList(Json::Parse(kTwoLadies));
    ASSERT_EQ(ladies.size(), 2u);
    EXPECT_EQ(ladies[0].ladyName, "Mia & Co");
    EXPECT_EQ(ladies[0].playerId, "70");
    EXPECT_EQ(ladies[1].ladyId, "8");
    EXPECT_TRUE(LadySearchResultData::ParseList(Json::Parse(R"({"status": "0"})")).empty());
    // A level may arrive as a number; it is kept as text.
    EXPECT_EQ(LadyNameSearchData::Parse(Json::Parse(R"({"name": "Zoé", "level": 4})")).level, "4");
}

TEST_F(SearchTest, APanelRefusesAShortNameSendsOthersAsTypedAndSaysWhenNoOneIsFound) {
    const Ref panel = Create<LadyNameSearchPanel>(R"(<Use template="Kit/Search/LadyNameSearchPanel"/>)");
    panel->Show();
    RunFor(1);
    Node* noResult = panel->node->Find("txtNoResult");
    Node* loading = panel->node->Find("goLoading");
    panel->inputSearch->SetText("M");
    fingers.Tap(panel->node->Find("btnSearch"));
    EXPECT_TRUE(http.sent.empty());
    EXPECT_FALSE(panel->node->Find("errorText")->Get<Label>()->Text().empty());

    // Two spaces pass the length rule, and the request carries them untrimmed. The same tap also
    // clears the error left by the one-letter try.
    panel->inputSearch->SetText("  ");
    fingers.Tap(panel->node->Find("btnSearch"));
    EXPECT_EQ(http.Waiting(LadyNameSearchPanel::kRoute).Field("name"), "  ");
    EXPECT_TRUE(loading->IsActive());
    EXPECT_TRUE(panel->node->Find("errorText")->Get<Label>()->Text().empty());
    Answer(LadyNameSearchPanel::kRoute, kTwoLadies);
    Step(2);
    EXPECT_FALSE(loading->IsActive());
    EXPECT_FALSE(noResult->IsActive());
    auto& list = *panel->node->Find("recycledList")->Get<RecyclingScroller>();
    EXPECT_EQ(Shown(list, "text"), (std::vector<std::string>{"\u2068Mia & Co\u2069(12)", "\u2068Ann Lee\u2069(3)"}));

    std::string pressed;
    panel->onPressResult.Connect(owner,
                                 [&](const Ref<LadyNameSearchView>& row) { pressed += row->currentData.ladyId; });
    // The second row is tapped before the first, so the ids are heard as "8" then "7"; a row
    // connected twice would add a digit.
    fingers.Tap(list.ActiveCellViews().at(1)->node->Find("text"));
    fingers.Tap(list.ActiveCellViews().at(0)->node->Find("text"));
    EXPECT_EQ(pressed, "87") << "each row is reported once, though cells are filled again";

    // Two taps leave two requests to answer. The first answer is an object and not a list, which
    // empties the two ladies kept from before.
    fingers.Tap(panel->node->Find("btnSearch"));
    fingers.Tap(panel->node->Find("btnSearch"));
    Answer(LadyNameSearchPanel::kRoute, R"({"status": "0", "message": "Try later"})");
    Step(2);
    EXPECT_TRUE(noResult->IsActive());
    EXPECT_TRUE(panel->searchData.data.empty());
    Answer(LadyNameSearchPanel::kRoute, "[]");
    Step(2);
    EXPECT_TRUE(noResult->IsActive()) << "the last answer decides";
}

// A row that can be ticked keeps its tick at its end, where a finger looks for it, and the name takes the rest.
TEST_F(SearchTest, ATickStandsAtTheEndOfItsRow) {
    const Ref panel =
        Create<LadyNameSearchPanel>(R"(<Use template="Kit/Search/LadyNameSearchPanel" selectable="true"/>)");
    panel->Show();
    RunFor(1);
    panel->inputSearch->SetText("Mia");
    fingers.Tap(panel->node->Find("btnSearch"));
    Answer(LadyNameSearchPanel::kRoute, kTwoLadies);
    Step(2);
    auto& list = *panel->node->Find("recycledList")->Get<RecyclingScroller>();
    const Node& row = *list.ActiveCellViews().at(0)->node;
    const Rect rowBounds = row.CanvasBounds();
    const Rect tick = row.Find("whenOn")->CanvasBounds();
    // Both checks are needed: a tick stretched over the whole row would pass this one, and only
    // the next shows that it starts past the middle.
    EXPECT_LT(rowBounds.max.x - tick.max.x, 40) << "within the row's padding of its end";
    EXPECT_GT(tick.min.x, rowBounds.min.x + rowBounds.Width() / 2);
}

TEST_F(SearchTest, TheBareListShowsSpacesForEntitiesAndARowWithoutAnActionDoesNothing) {
    const Ref results = Create<SearchLadyNameScrollController>(
        R"(<Node size="600 800"><Use template="Kit/Search/SearchLadyNameList"/></Node>)");
    results->ShowAnswer(Json::Parse(kTwoLadies));
    Step(2);
    EXPECT_GT(results->cellSize, 0);
    auto& scroller = *results->node->Get<RecyclingScroller>();
    EXPECT_EQ(Shown(scroller, "txtLadyName"),
              (std::vector<std::string>{"\u2068Mia & Co\u2069(12)", "\u2068Ann Lee\u2069(3)"}));
    // No action is set yet, so this tap passes simply by doing nothing.
    fingers.Tap(scroller.ActiveCellViews().at(0)->node->Find("txtLadyName"));

    std::string chosen;
    results->onClickAction = {owner, [&](const LadySearchResultData& lady) { chosen += lady.ladyId; }};
    // The cells were filled before the action was set, so they are refreshed before the next tap.
    results->RefreshActiveCells();
    fingers.Tap(scroller.ActiveCellViews().at(1)->node->Find("txtLadyName"));
    EXPECT_EQ(chosen, "8");
    // Unlike the panel, which empties its data when nothing is found, this list keeps its two
    // ladies.
    results->ShowAnswer(Json::Parse("[]"));
    EXPECT_EQ(results->ladiesList.size(), 2u) << "no one found is only said";

    // Clearing has to work both while ladies are still listed and again when the list is already
    // empty.
    results->ClearScroller();
    results->ladiesList.clear();
    results->ClearScroller();
    EXPECT_TRUE(scroller.ActiveCellViews().empty());
}

} // namespace velmora
