/*
 * Loads the thumbnail named by the notice's "thumb" field, its only input.
 */
#include "notices/server/ConfirmEmailInformPopup.h"

namespace velmora {

REGISTER_COMPONENT(ConfirmEmailInformPopup);

void ConfirmEmailInformPopup::Fill(const Json& data) {
    itemThumbView->Load(data.At("thumb").Text());
}

} // namespace velmora
