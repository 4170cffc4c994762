#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/scroll/CellView.h"
#include "party/gifts/PartyGiftData.h"
#include "ui_kit/prices/PriceView.h"
#include "ui_kit/thumbs/ItemThumbView.h"

namespace velmora {

class PartyCenterPartyGiftsPanel;

/// One gift of the wish list: its picture, colour and fashion points, and its price with a send button, or who sent
/// it, or why it cannot be sent.
class PartyGiftItem : public CellView {
public:
    void Populate(const PartyGiftData& data, PartyCenterPartyGiftsPanel* panel);

private:
    void OnCreate() override;
    void OnSendGiftClick();
    void OnPreviewGiftClick();

    PIECE(ItemThumbView, itemThumbView);
    PIECE(Node, goLockedParent);
    PIECE(Node, imgLocked);
    PIECE(Node, imgSent);
    PIECE(Node, goTxtSentBy);
    PIECE(Label, txtSenderName);
    PIECE(Label, txtCantSend);
    PIECE(PriceView, goPriceParent);
    PIECE(Button, goSendButton);
    /// The send button's strip, which the host's rows leave out.
    PIECE(Node, goSendRow);
    PIECE(Button, btnPreview);
    OPTIONAL_PIECE(Node, goCheckedItem);

    PartyGiftData giftData;
    Ref<PartyCenterPartyGiftsPanel> giftsPanel;
};

} // namespace velmora
