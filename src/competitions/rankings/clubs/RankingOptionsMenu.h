#pragma once

#include "competitions/rankings/records/PlayerRankingData.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/pickers/DropdownMenuController.h"

namespace velmora {

class RankingController;

/// The small menu of a club's row: visit the club, or, for a player in no club, apply to it.
class RankingOptionsMenu : public Component {
public:
    void OpenGuildMenu(const Node* target, const PlayerRankingData& rankingGuildData, RankingController* controller);

private:
    void OnCreate() override;
    void HideButtons();
    void OnJoinGuildClick();
    void OnVisitGuildClick();

    PIECE(DropdownMenuController, dropdown);
    PIECE(Label, txtName);
    PIECE(Button, goJoinGuildBtn);
    PIECE(Button, goVisitGuildBtn);
    PlayerRankingData selectedRankingGuildData;
    Ref<RankingController> rankingController;
};

} // namespace velmora
