#pragma once

#include "core/state/records/ProfileData.h"
#include "engine/ui/Label.h"
#include "engine/ui/graphics/Box.h"
#include "engine/ui/graphics/Image.h"
#include "ui_kit/tooltips/TooltipController.h"

namespace velmora {

/// The game stats tab: her trophies of the podium contests, her six stats against their averages, and how she does in
/// the arena and the pageant.
class ProfileInfoView : public Component {
public:
    void Populate(const ProfileData& profileData);
    void OpenTrophyTooltip(Node& trophy, const std::string& translationKey);
    void OpenArenaTooltip();
    void OpenBeautyPageantTooltip();
    void GoToRanking();

    /// A trophy dictionary's won places, each counted won only for a JSON true or the text "True".
    static std::vector<std::pair<int, bool>> TrophyPlaces(const Json& trophies);

private:
    void OnCreate() override;
    void ShowFaintTrophies(const Json& trophies, const std::vector<Ref<Node>>& list);
    void ShowWonTrophies(const Json& trophies, const std::vector<Ref<Node>>& list);
    void UpdatePopularityStats(const ProfileData& profileData);
    void OpenLeagueTooltip(const char* heading, const char* description, Node& target);

    PIECE(TooltipController, tooltip);
    PIECE(Label, txtArenaResults);
    PIECE(Label, txtBeautyPageantResults);
    PIECE(Image, imgArenaCrown);
    PIECE(Image, imgPageantCrown);
    PIECE(Button, rectArena);
    PIECE(Button, rectBeautyPageant);
    PIECE(Button, btnRanking);
    PIECES(Box, statBars);
    PIECES(Label, statAmounts);
    PIECES(Node, goPodiumTrophies);
    PIECES(Node, goFtvTrophies);
    PIECES(Node, goApartmentTrophies);
    PIECES(Node, goMonthlyTrophies);
};

} // namespace velmora
