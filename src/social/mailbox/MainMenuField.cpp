/*
 * Writes a category's counts into optional pieces, skipping an absent one: Set(2, 10) lights the
 * dot and shows "2/10", SetTotal(10) shows just "10".
 */
#include "social/mailbox/MainMenuField.h"

namespace velmora {

REGISTER_COMPONENT(MainMenuField);

void MainMenuField::Set(int newMessages, int totalMessages) {
    if (goNotification) goNotification->SetActive(newMessages > 0);
    if (txtMessagesAmount)
        txtMessagesAmount->SetText(std::to_string(newMessages) + "/" + std::to_string(totalMessages));
}

void MainMenuField::SetTotal(int totalMessages) {
    if (txtMessagesAmount) txtMessagesAmount->SetText(std::to_string(totalMessages));
}

} // namespace velmora
