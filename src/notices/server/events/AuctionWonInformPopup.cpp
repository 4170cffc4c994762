/*
 * Shows the thumbnail of the won item, read from the answer's "item" object.
 */
#include "notices/server/events/AuctionWonInformPopup.h"

namespace velmora {

REGISTER_COMPONENT(AuctionWonInformPopup);

void AuctionWonInformPopup::Fill(const Json& data) {
    itemThumbView->Load(data.At("item").At("thumb").Text());
}

} // namespace velmora
