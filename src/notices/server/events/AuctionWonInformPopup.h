#pragma once

#include "notices/server/Notice.h"
#include "ui_kit/thumbs/ItemThumbView.h"

namespace velmora {

/// The player's bid has won an item.
class AuctionWonInformPopup : public Notice {
private:
    void Fill(const Json& data) override;

    PIECE(ItemThumbView, itemThumbView);
};

} // namespace velmora
