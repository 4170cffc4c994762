#pragma once

#include "notices/server/Notice.h"
#include "ui_kit/thumbs/ItemThumbView.h"

namespace velmora {

/// Asks the player to confirm her address, and shows what she will get for it.
class ConfirmEmailInformPopup : public Notice {
private:
    void Fill(const Json& data) override;

    PIECE(ItemThumbView, itemThumbView);
};

} // namespace velmora
