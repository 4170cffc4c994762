/*
 * Holds a notice of several pages, in which a page, its result and its dot share one index.
 */
#pragma once

#include <vector>

#include "notices/server/Notice.h"
#include "notices/server/contests/InformPopupGuildDuelView.h"
#include "ui_kit/gestures/CellSnapper.h"

namespace velmora {

/// The duels that the player's club has finished, a page for each.
class GuildDuelWonInformPopup : public Notice {
public:
    void OnClickViewDuel();

private:
    void OnCreate() override;
    void Fill(const Json& data) override;
    void SelectPage(int index);

    PIECE(CellSnapper, pageSnapper);
    PIECE(Node, pageContainer);
    PIECE(InformPopupGuildDuelView, pageTemplate);
    PIECE(Node, pageIndexStrip);
    PIECE(Graphic, dotTemplate);
    // Shown when the selected duel was won; lostHeader is shown otherwise.
    PIECES(Node, wonHeader);
    PIECES(Node, lostHeader);
    PIECE(Button, btnViewDuel);
    PROPERTY(Color, activeColor, Color::FromBytes(163, 120, 167));
    PROPERTY(Color, inactiveColor, Color::FromBytes(215, 200, 218));

    std::vector<GuildDuelResult> duels;
    std::vector<Ref<Graphic>> indexPageImages;
    // Index into both lists above; SelectPage reads it to find the dot to dim, and the view button
    // to find the duel.
    int currentlySelectedIndex = 0;
};

} // namespace velmora
