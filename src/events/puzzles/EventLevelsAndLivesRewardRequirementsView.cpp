/*
 * Shows a reward's thumbnail with the blocks of each colour it needs, and decides when it is won.
 * `PopulateData` maps the needed colours to their views in `currentRequirements`; `UpdateProgress`
 * then feeds the zone's counts to those views, so it must come after.
 */
#include "events/puzzles/EventLevelsAndLivesRewardRequirementsView.h"

#include "base/Strings.h"
#include "events/puzzles/BlockPuzzleRules.h"

namespace velmora {

REGISTER_COMPONENT(EventLevelsAndLivesRewardRequirementsView);

EventItemThumbData EventLevelsAndLivesRewardRequirementsView::ReadReward(const Json& reward) {
    EventItemThumbData data;
    data.thumbUrl = reward.TryGetString("thumb");
    data.type = reward.TryGetString("type");
    if (reward.Has("color")) data.color = static_cast<uint8_t>(reward.TryGetInt("color"));
    if (reward.Has("fashion_points")) data.fashionPoints = reward.TryGetString("fashion_points");
    data.id = reward.TryGetInt("id");
    data.rawData = reward;
    return data;
}

EventBlocks3RequiredBlockView* EventLevelsAndLivesRewardRequirementsView::ViewOf(const std::string& color) const {
    const std::map<std::string, EventBlocks3RequiredBlockView*> views = {
        {"blue", blueBlock},     {"green", greenBlock}, {"orange", orangeBlock},
        {"purple", purpleBlock}, {"red", redBlock},     {"yellow", yellowBlock}};
    const auto found = views.find(color);
    return found == views.end() ? nullptr : found->second;
}

void EventLevelsAndLivesRewardRequirementsView::PopulateData(const Json& reward) {
    // No null check is needed: `ViewOf` knows all six names in `kBlockColors`.
    for (const std::string& color : kBlockColors) ViewOf(color)->SetActive(false);
    thumbView->PopulateData(ReadReward(reward));
    currentRequirements.clear();
    if (const Json& needs = reward["colors_needed"]; needs.IsObject()) {
        for (const auto& [color, count] : needs.Members()) {
            EventBlocks3RequiredBlockView* view = ViewOf(color);
            // An unknown colour is left out of `currentRequirements`, so it cannot hold back
            // completion.
            if (!view) continue;
            currentRequirements[color] = view;
            view->PopulateData(ParseInt(count.Text()).value_or(0));
            view->SetActive(true);
        }
    }
    if (!reward.TryGetBool("owned")) return;
    // Views completed here report true at later updates whatever the count, so an owned reward
    // does not fall back to open.
    for (const auto& [color, view] : currentRequirements) view->SetAsCompleted();
    thumbView->SetCollectedStatus(true);
}

bool EventLevelsAndLivesRewardRequirementsView::UpdateProgress(const std::map<std::string, int>& colorProgress) {
    size_t complete = 0;
    for (const auto& [color, count] : colorProgress) {
        const auto view = currentRequirements.find(color);
        // There is no early exit, so every needed colour in the counts refreshes its text. With
        // blue 5 and red 3 needed, {blue 6, red 2, green 9} completes only blue: 1 of 2, so false.
        if (view != currentRequirements.end() && view->second->UpdateProgress(count)) ++complete;
    }
    if (complete != currentRequirements.size()) return false;
    thumbView->SetCollectedStatus(true);
    return true;
}

} // namespace velmora
