#include "ui_kit/texts/NotificationOnScreen.h"

#include "base/Strings.h"
#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(NotificationOnScreen);

void NotificationOnScreen::ShowNotification(const std::string& message, std::optional<Color> colorText,
                                            std::optional<Color> colorOutline) {
    std::string lines = message;
    for (const std::string_view lineBreak : {"<br>", "<br/>", "<br />"}) lines = Replace(lines, lineBreak, "\n");
    Translation::SetText(notificationText, Translation::FixArabicString(lines));
    notificationText->SetColor(colorText.value_or(defaultTextColor));
    notificationText->SetOutlineColor(colorOutline.value_or(defaultOutlineColor));
    notificationPositionTrans->Replay();
    notificationAlpha->Replay();
}

} // namespace velmora
