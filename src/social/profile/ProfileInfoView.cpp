/*
 * Fills the profile's info tab with trophies, popularity bars and league results, and opens
 * tooltips for them. OnCreate wires the clicks once, and Populate redraws the values for each
 * profile. Trophy answers pass through TrophyPlaces, which turns them into pairs of place and won
 * flag for the two display methods.
 */
#include "social/profile/ProfileInfoView.h"

#include <algorithm>

#include "core/pictures/IconsManager.h"
#include "core/text/Translation.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(ProfileInfoView);

namespace {

// Only the exact text "True" counts as won; "true" or "1" does not.
bool IsWon(const Json& flag) {
    return flag.Text() == "True";
}

} // namespace

void ProfileInfoView::OnCreate() {
    rectArena->onClick.Connect(this, &ProfileInfoView::OpenArenaTooltip);
    rectBeautyPageant->onClick.Connect(this, &ProfileInfoView::OpenBeautyPageantTooltip);
    btnRanking->onClick.Connect(this, &ProfileInfoView::GoToRanking);
    for (const auto* list : {&goPodiumTrophies, &goFtvTrophies, &goApartmentTrophies, &goMonthlyTrophies}) {
        for (Node* trophy : *list) {
            auto* button = trophy->Get<Button>();
            const std::string tag = trophy->tag;
            // The node's tag doubles as the translation key of its tooltip, so a trophy without a
            // tag or a button gets no click handler.
            if (button && !tag.empty()) {
                button->onClick.Connect(this, [this, trophy = Ref(trophy), tag] {
                    if (trophy) OpenTrophyTooltip(*trophy, tag);
                });
            }
        }
    }
}

// Turns the positions object into pairs: {"1": "True", "3": "False"} gives (1, won) and (3, not
// won). A key that is not a number becomes 0 through atoi, and both callers skip place 0.
std::vector<std::pair<int, bool>> ProfileInfoView::TrophyPlaces(const Json& trophies) {
    std::vector<std::pair<int, bool>> places;
    if (!trophies["positions"].IsObject()) return places;
    for (const auto& [place, won] : trophies["positions"].Members()) {
        places.emplace_back(std::atoi(place.c_str()), IsWon(won));
    }
    return places;
}

void ProfileInfoView::Populate(const ProfileData& profile) {
    // The four rankings go to four separate lists, and only this one keeps lost trophies visible
    // but faint. Note that monthlyRanking fills goFtvTrophies, while goMonthlyTrophies takes
    // podiumMonthlyRanking.
    ShowFaintTrophies(profile.podiumMonthlyRanking, goMonthlyTrophies);
    ShowWonTrophies(profile.monthlyRanking, goFtvTrophies);
    ShowWonTrophies(profile.weeklyRanking, goPodiumTrophies);
    ShowWonTrophies(profile.apartmentRanking, goApartmentTrophies);
    UpdatePopularityStats(profile);
    imgArenaCrown->SetSprite(IconsManager::GetIconCrown(profile.arenaRankingType));
    imgPageantCrown->SetSprite(IconsManager::GetIconCrown(profile.beautyPageantRankingType));
    Translation::SetText(txtArenaResults, Translate("profile_info_arena_info", profile.arenaDuelsWon,
                                                    profile.arenaDuelsTotal, profile.arenaRank));
    Translation::SetText(txtBeautyPageantResults, Translate("profile_info_pageant_info", profile.beautyPageantWon,
                                                            profile.beautyPageantTotal, profile.beautyPageantRank));
}

void ProfileInfoView::ShowFaintTrophies(const Json& trophies, const std::vector<Ref<Node>>& list) {
    if (!trophies["positions"].IsObject()) return;
    for (const auto& [place, won] : TrophyPlaces(trophies)) {
        // The place is used directly as an index, so a list of four nodes serves places 1 to 3.
        // Anything outside the list is skipped, not clamped.
        if (place <= 0 || place >= static_cast<int>(list.size())) continue;
        // The alpha is set on each picture under the trophy's node, so frames and icons fade
        // together.
        for (Graphic* picture : list[place]->GetAllInChildren<Graphic>(Search::All)) picture->SetAlpha(won ? 1 : 0.2f);
    }
}

// Element 0 is not a place but a node shown when at least one trophy is won. It is hidden first
// and turned on by the first win, so a list with no wins keeps it hidden.
void ProfileInfoView::ShowWonTrophies(const Json& trophies, const std::vector<Ref<Node>>& list) {
    if (!trophies["positions"].IsObject() || list.empty()) return;
    list[0]->SetActive(false);
    for (const auto& [place, won] : TrophyPlaces(trophies)) {
        if (place <= 0 || place >= static_cast<int>(list.size())) continue;
        list[place]->SetActive(won);
        if (won) list[0]->SetActive(true);
    }
}

void ProfileInfoView::UpdatePopularityStats(const ProfileData& profile) {
    const PopularityStats& values = profile.popularityStatsValues;
    const PopularityStats& bases = profile.basePopularityStats;
    // Both arrays must keep the same order, and statBars and statAmounts must follow it as well,
    // since one index serves all four.
    const int32_t shown[] = {values.style,  values.creativity, values.devotion,
                             values.beauty, values.generosity, values.loyalty};
    const int32_t averages[] = {bases.style,  bases.creativity, bases.devotion,
                                bases.beauty, bases.generosity, bases.loyalty};
    // The loop stops at the shortest of the two lists and the six stats, so fewer bars on the
    // screen are no problem.
    for (size_t stat = 0; stat < std::min(statBars.size(), statAmounts.size()) && stat < 6; ++stat) {
        statAmounts[stat]->SetText(std::to_string(shown[stat]));
        // Above her level's average, or with no average to compare, the bar is full.
        const float fill = averages[stat] > 0 ? static_cast<float>(shown[stat]) / averages[stat] : shown[stat] > 0;
        statBars[stat]->SetFillAmount(std::min(fill, 1.0f));
    }
}

void ProfileInfoView::OpenTrophyTooltip(Node& trophy, const std::string& translationKey) {
    TooltipViewData data;
    // The heading is left empty, so a trophy's tooltip carries only its description.
    data.SetTooltipBasicTexts("", Translate(translationKey));
    tooltip->Show(&trophy, data);
}

// Takes translation keys, not finished texts. The target is the node the tooltip is shown for, so
// both leagues share one layout.
void ProfileInfoView::OpenLeagueTooltip(const char* heading, const char* description, Node& target) {
    TooltipViewData data;
    data.SetTooltipBasicTexts(Translate(heading), Translate(description));
    data.SetTooltipView(ChildAlignment::TopLeft, TextAlign::Left, TooltipDirection::Bottom);
    tooltip->Show(&target, data);
}

void ProfileInfoView::OpenArenaTooltip() {
    OpenLeagueTooltip("profile_info_arena", "profile_tooltip_arena", *rectArena->node);
}

void ProfileInfoView::OpenBeautyPageantTooltip() {
    OpenLeagueTooltip("profile_info_pageant", "profile_tooltip_pageant", *rectBeautyPageant->node);
}

void ProfileInfoView::GoToRanking() {
    GUIManager::instance->TransitionToNextScene("LeaguesRanking");
}

} // namespace velmora
