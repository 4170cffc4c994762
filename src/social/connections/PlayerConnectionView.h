#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "social/connections/PlayerConnectionData.h"
#include "ui_kit/lists/ListView.h"

namespace velmora {

class PictureView;
class SmallGuildLogoFitter;

/// A row of the connections: her face, name, level and club. A press opens her menu.
class PlayerConnectionView : public CellView {
public:
    void Set(const PlayerConnectionData& data);
    void Populate(const PlayerConnectionData& data) { Set(data); }

    PlayerConnectionData currentData;
    PIECE(Node, transformExpandMenuPosition);
    PIECE(Label, txtLadyName);

private:
    PIECE(Label, txtLadyLevel);
    PIECE(PictureView, rawImgAvatar);
    PIECE(Node, goGuildLogo);
    PIECE(Label, txtGuildName);
    PIECE(SmallGuildLogoFitter, smallGuildLogoFitter);
};

} // namespace velmora
