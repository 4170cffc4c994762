#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

namespace velmora {

/// The button of a league in the divisions panel, or of a tier in the experience ranking.
class LeaguesPanelLeagueItem : public Button {
public:
    void SetDefaultView();
    void MarkAsSelected();
    void MarkAsMyLeague();
    void Deselect();
    void SetCrown(SpritePtr crown);

    int LeagueId = 0;
    Callback<LeaguesPanelLeagueItem*> onClickAction;

private:
    void OnTap() override { OnLeagueClicked(); }
    void OnLeagueClicked();

    PIECE(Node, goSelectedFrame);
    PIECE(Node, goMyLeagueLight);
    OPTIONAL_PIECE(Image, imgCrown);
};

} // namespace velmora
