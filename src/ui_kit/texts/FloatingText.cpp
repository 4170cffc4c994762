/*
 * Sets the text and replays drift and fade together; the end of the fade destroys the node, so an
 * instance serves one message.
 */
#include "ui_kit/texts/FloatingText.h"

#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(FloatingText);

void FloatingText::OnCreate() {
    notificationAlpha->OnFinish.ConnectBuiltIn(this, &FloatingText::DestroyOnFinish);
}

void FloatingText::PopulateFloatingText(const std::string& notificationText) {
    Translation::SetText(txtNotification, notificationText);
    notificationPositionTrans->Replay();
    notificationAlpha->Replay();
}

} // namespace velmora
