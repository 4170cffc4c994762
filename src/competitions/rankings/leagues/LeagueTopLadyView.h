#pragma once

#include "competitions/rankings/records/PlayerRankingData.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"

namespace velmora {

class BasicModelController;

/// One of the three first places over the ranking list, with the lady's whole figure.
class LeagueTopLadyView : public Component {
public:
    void PopulateTopLadyView(const PlayerRankingData& playerData);
    void Clear();

private:
    void OnCreate() override;
    void OnTopLadyClick();

    PIECE(Button, button);
    PIECE(BasicModelController, handlerLadyImage);
    PIECE(Label, txtLadyName);
    PIECE(Label, txtProgress);
    PIECE(Node, goArenaIcon);
    PIECE(Node, goPageantIcon);
    PIECE(Node, goPodiumStar);
    PlayerRankingData playerRanking;
};

} // namespace velmora
