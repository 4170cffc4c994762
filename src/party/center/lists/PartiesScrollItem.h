#pragma once

#include "core/state/records/PartyData.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Group.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/scroll/CellView.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

class PartyCenterPartiesPanel;

/// The cell of a party that is not running: one of her own, an invitation, a bride's call for a bridesmaid, a best
/// party of a past month or another lady's party.
class PartiesScrollItem : public CellView {
public:
    void Populate(const PartyRef& party, PartyCenterPartiesPanel* panel);
    /// Only the texts and pieces that decide its height, as the list measures it; it asks for no picture.
    void TakeShapeOf(const PartyRef& party);

    void OnLeftBtnClick();
    void OnRightBtnClick();
    void OnPartyItemClick();
    void OpenLadyProfile();
    void OnPartyAlbumClick();

    PartyRef partyData;

private:
    void OnCreate() override;
    void ShowOwnParty(const PartyData& party);
    void ShowOtherParty(const PartyData& party);
    void HideOtherPieces();
    void SetTopPadding(float padding);

    PIECES(Button, btnPartyItem);

    // Her own party
    PIECE(Node, goMyPartyViewContainer);
    PIECE(Node, goMyPartyHostBackground);
    PIECE(Node, goMyPartyQuestBackground);
    PIECE(Node, goEngagementFlowers);
    PIECE(Node, goWeddingFlowers);
    PIECE(Node, goEngagementRing);
    PIECE(Node, goWeddingRing);
    PIECE(Button, btnEngagementPhotos);
    PIECE(Button, btnWeddingPhotos);
    PIECE(PictureView, imgAvatar);
    PIECE(Label, txtMyPartyTitle);
    PIECE(Label, txtMyPartyDescription);
    PIECE(Label, txtMyPartyStartTime);
    PIECE(Group, cgMyParty);
    PIECE(Node, goPartiesStatus);
    PIECE(Label, txtPartiesStatusTitle);

    // Another lady's party
    PIECE(Node, goOtherPartyViewContainer);
    PIECE(Label, txtTitle);
    PIECE(Label, txtDescription);
    PIECE(Label, txtStartTime);
    PIECE(Node, goBottomButtons);
    PIECE(Button, goRejectButton);
    PIECE(Button, goAcceptButton);
    PIECE(Button, goViewButton);
    PIECE(Node, goPreviewPartyContainer);
    PIECE(PictureView, imgPreviewParty);
    PIECE(Button, goExpandButton);
    PIECE(Node, goFinishedPartyFilter);
    PIECE(Node, goUpcomingParties);
    PIECE(LayoutGroup, mainLayoutGroup);
    PIECE(LayoutGroup, descriptionLayoutGroup);
    PROPERTY(float, DefaultPartyItemTopPadding, 15);
    PROPERTY(float, BestPartyItemTopPadding, 0);

    Ref<PartyCenterPartiesPanel> mainPanel;
    bool isMeasuring = false;
};

} // namespace velmora
