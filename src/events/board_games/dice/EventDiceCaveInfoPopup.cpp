/*
 * Builds one card per cave from the first stage data and decides on each showing which cards are
 * visible. Later data changes only the cave she is in, which `Show` compares with the number on
 * each card. The map is keyed by the answer's stage key, one higher than that number, so the two
 * must not be mixed.
 */
#include "events/board_games/dice/EventDiceCaveInfoPopup.h"

#include <algorithm>

#include "base/Strings.h"
#include "core/views/ViewUtilities.h"
#include "events/board_games/dice/EventDiceCaveInfoView.h"

namespace velmora {

REGISTER_COMPONENT(EventDiceCaveInfoPopup);

std::vector<std::pair<std::string, int>> EventDiceCaveInfoPopup::CaveOrder(const Json& stages) {
    std::vector<std::pair<std::string, int>> order;
    if (!stages.IsObject()) return order;
    for (const auto& [key, progress] : stages.Members()) {
        const std::optional<int> stage = ParseInt(key);
        // Keys that are not numbers are dropped along with "1"; "3" becomes the pair "3" and 2.
        if (stage && *stage > 1) order.emplace_back(key, *stage - 1);
    }
    // Sorted by number, because as text "10" would come before "2".
    std::ranges::sort(order, {}, [](const auto& cave) { return cave.second; });
    return order;
}

void EventDiceCaveInfoPopup::PopulateData(const std::string& stage, const Json& cavesData,
                                          const Json& ladyProgressData) {
    // Stage "3" is stored as "2", the form that the cards hold in `stageIndex`. This runs before
    // the early return so that it follows every answer.
    currentStage = stage.empty() ? "" : std::to_string(ParseInt(stage).value_or(0) - 1);
    if (std::exchange(isLoaded, true)) return;
    const Json& stages = ladyProgressData["stages"];
    for (const auto& [key, titleNumber] : CaveOrder(stages)) {
        if (stagesViews.contains(key)) continue;
        const Json& cave = cavesData["STAGE_MAP_" + key];
        EventDiceCaveInfoView* view = Utilities::AddChild(caveInfoContainer, Ref(caveInfoPrefab.Get()));
        view->PopulateData(std::to_string(ParseInt(key).value_or(0) - 1), cave.TryGetInt("index"), titleNumber,
                           cave["rewards"], stages[key]);
        view->node->SetActive(true);
        stagesViews.emplace(key, view);
    }
}

void EventDiceCaveInfoPopup::Show() {
    int shown = 0;
    for (const auto& [key, view] : stagesViews) {
        if (!view) continue;
        const bool onMainBoard = currentStage.empty();
        view->node->SetActive(onMainBoard || view->stageIndex == currentStage);
        view->btnMoveToCave->node->SetActive(onMainBoard);
        if (view->node->IsActive()) ++shown;
    }
    FitScroller(shown);
    popupController->Show();
}

void EventDiceCaveInfoPopup::FitScroller(int shown) {
    // The cave she is in is one card: the list is as tall as the caves it shows, and scrolls beyond its own height.
    if (!caveInfoScroller || !caveInfoPrefab) return;
    // Read once, before the first `SetHeight`; a later reading would take an already fitted height
    // for the maximum.
    if (maxScrollerHeight < 0) maxScrollerHeight = caveInfoScroller->Size().y;
    const float cave = caveInfoPrefab->node->Size().y;
    // Two cards of height 200 need 2 * 216 - 16 + 8 = 424. The lower bound below keeps room for
    // one card even when none is shown, and must not exceed the maximum, as `std::clamp` requires.
    const float needed = static_cast<float>(shown) * (cave + kCaveSpacing) - kCaveSpacing + kListPadding;
    caveInfoScroller->SetHeight(std::clamp(needed, cave + kListPadding, maxScrollerHeight));
}

EventDiceCaveInfoView* EventDiceCaveInfoPopup::ViewOf(const std::string& stageKey) const {
    const auto found = stagesViews.find(stageKey);
    return found == stagesViews.end() ? nullptr : found->second.Get();
}

} // namespace velmora
