#include "ui_kit/texts/NotificationOnScreen.h"

#include "base/Strings.h"
#include "core/text/Translation.h"
#include "engine/fields/ComponentType.h"
#include "ui_kit/texts/MessagePlace.h"

namespace velmora {
namespace {

/// The place of a message of the panel shown last that has one, if any.
const Node* ShownMessagePlace() {
    const Node* shown = nullptr;
    for (const Component* place : ComponentType::Of<MessagePlace>().Instances())
        if (place->node->IsActiveInTree()) shown = place->node;
    return shown;
}

} // namespace

REGISTER_COMPONENT(NotificationOnScreen);
REGISTER_COMPONENT(MessagePlace);

void NotificationOnScreen::ShowNotification(const std::string& message, std::optional<Color> colorText,
                                            std::optional<Color> colorOutline) {
    std::string lines = message;
    for (const std::string_view lineBreak : {"<br>", "<br/>", "<br />"}) lines = Replace(lines, lineBreak, "\n");
    Translation::SetText(notificationText, Translation::FixArabicString(lines));
    notificationText->SetColor(colorText.value_or(defaultTextColor));
    notificationText->SetOutlineColor(colorOutline.value_or(defaultOutlineColor));
    PlaceOver(ShownMessagePlace());
    notificationPositionTrans->Replay();
    notificationAlpha->Replay();
}

// Just under the header it drops in over a panel's title; a panel that gives it a place of its own has it there.
void NotificationOnScreen::PlaceOver(const Node* place) {
    BetweenPosition& drop = *notificationPositionTrans;
    if (!restingTo) restingFrom = drop.From, restingTo = drop.To;
    drop.From = restingFrom;
    drop.To = *restingTo;
    Node* box = drop.node;
    if (!place || !box->Parent()) return;
    const Node& parent = *box->Parent();
    box->SetAnchoredPosition(drop.To);
    const Vec2 shift =
        parent.CanvasToLocal(place->CanvasBounds().Center()) - parent.CanvasToLocal(box->CanvasBounds().Center());
    drop.From.y += shift.y;
    drop.To.y += shift.y;
}

} // namespace velmora
