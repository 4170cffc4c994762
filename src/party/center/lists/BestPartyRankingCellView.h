#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/scroll/CellView.h"
#include "party/center/records/BestPartyRankingData.h"
#include "ui_kit/pictures/SmallGuildLogoFitter.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

class PartyCenterPartiesPanel;

/// A row of the best parties' ranking: the place, the host with her club, and the party's likes. A tap shows the
/// party's photo.
class BestPartyRankingCellView : public CellView {
public:
    void Populate(const BestPartyRankingData& row, PartyCenterPartiesPanel* panel);

    void OnAvatarClick();
    void OnBestPartyRankingItemClick();

    BestPartyRankingData data;

private:
    void OnCreate() override;
    void ShowPlace(int place);

    PIECE(Button, btnAvatar);
    PIECE(Button, btnBestPartyRankingItem);
    PIECE(PictureView, imgAvatar);
    PIECE(Node, goGuild);
    PIECE(Label, txtGuildName);
    PIECE(SmallGuildLogoFitter, guildLogo);
    PIECE(Label, txtName);
    PIECE(Label, txtLevel);
    PIECE(Label, txtRankingPlace);
    PIECE(Label, txtVotes);
    /// The first three places' badges and gradients.
    PIECES(Node, goPlaceBadges);
    PIECES(Node, goPlaceGradients);
    PROPERTY(Color, DefaultNameColor, Color::FromBytes(0x73, 0x1E, 0x7B));
    PROPERTY(Color, FirstPlaceNameColor, Color::FromBytes(0xDD, 0x97, 0x04));
    PROPERTY(Color, SecondPlaceNameColor, Color::FromBytes(0x5B, 0x5A, 0x7C));
    PROPERTY(Color, ThirdPlaceNameColor, Color::FromBytes(0x98, 0x40, 0x34));

    Ref<PartyCenterPartiesPanel> mainPanel;
};

} // namespace velmora
