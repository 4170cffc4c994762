/*
 * Declares a list row that can be filled again and again, and that keeps what its button needs
 * between filling and tapping.
 */
#pragma once

#include "account/guides/GuideData.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/lists/ListView.h"

namespace velmora {

class GuidesOptionsMenu;
class LadyConnectionStatus;
class PictureView;
class SmallGuildLogoFitter;

/// A row of the guides list, which opens the menu for its guide.
class GuideCellView : public CellView {
public:
    void Populate(const GuideData& guide, GuidesOptionsMenu* menu);

private:
    void OnCreate() override;

    PIECE(Button, button);
    PIECE(Label, txtNumber);
    PIECE(Label, txtLadyName);
    PIECE(Label, txtLevel);
    PIECE(PictureView, imgAvatar);
    PIECE(LadyConnectionStatus, connectionStatus);
    PIECE(Node, goGuild);
    PIECE(Label, txtGuildName);
    PIECE(SmallGuildLogoFitter, guildLogo);
    // The node handed to the menu as the place to open at.
    PIECE(Node, goOptionsButton);
    // The row's own copy, independent of the guide passed to `Populate`; blank until the first
    // call.
    GuideData data;
    Ref<GuidesOptionsMenu> guidesOptionsMenu;
};

} // namespace velmora
