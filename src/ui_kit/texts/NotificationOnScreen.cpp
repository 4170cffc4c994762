#include "ui_kit/texts/NotificationOnScreen.h"

#include <algorithm>

#include "base/Strings.h"
#include "core/text/Translation.h"
#include "engine/fields/ComponentType.h"
#include "engine/ui/graphics/Group.h"
#include "ui_kit/texts/MessagePlace.h"

namespace velmora {
namespace {

/// How much faster than the message shows a place's words give way to it, and the later they come back.
constexpr float kWordsBackShare = 3;

int Depth(const Node& node) {
    int depth = 0;
    for (const Node* above = node.Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

/// The place of a message of the panel shown last that has one, if any. A part of that panel that gives a place of
/// its own, as a step of the planning window, has the message there instead.
MessagePlace* ShownMessagePlace() {
    const std::vector<Component*>& places = ComponentType::Of<MessagePlace>().Instances();
    Component* shown = nullptr;
    for (Component* place : places)
        if (place->node->IsActiveInTree()) shown = place;
    if (!shown) return nullptr;
    const Node* panel = shown->node->Parent();
    for (Component* place : places) {
        if (place->node->IsActiveInTree() && place->node->IsWithin(panel) && Depth(*place->node) > Depth(*shown->node))
            shown = place;
    }
    return static_cast<MessagePlace*>(shown);
}

} // namespace

REGISTER_COMPONENT(NotificationOnScreen);
REGISTER_COMPONENT(MessagePlace);

// The place's words come back only as the message has all but gone, so that the two are never read through each other.
void MessagePlace::GiveWay(float messageShown) {
    const float alpha = std::clamp(1 - kWordsBackShare * messageShown, 0.f, 1.f);
    Group& group = *node->GetOrAdd<Group>();
    if (group.Alpha() != alpha) group.SetAlpha(alpha);
}

void NotificationOnScreen::ShowNotification(const std::string& message, std::optional<Color> colorText,
                                            std::optional<Color> colorOutline) {
    std::string lines = message;
    for (const std::string_view lineBreak : {"<br>", "<br/>", "<br />"}) lines = Replace(lines, lineBreak, "\n");
    Translation::SetText(notificationText, Translation::FixArabicString(lines));
    notificationText->SetColor(colorText.value_or(defaultTextColor));
    notificationText->SetOutlineColor(colorOutline.value_or(defaultOutlineColor));
    MessagePlace* place = ShownMessagePlace();
    if (shownOver && shownOver.Get() != place) shownOver->GiveWay(0);
    shownOver = place;
    isOverPlace = place != nullptr;
    PlaceOver(place ? place->node : nullptr);
    notificationPositionTrans->Replay();
    notificationAlpha->Replay();
}

// What its place shows fades as the message shows, and is back whole once the message has gone. When the panel closes
// under it, the message ends with it: where its place was it would stand over whatever the screen below shows there,
// as a lady's head, and under the header over the names that the scene shows, as a duel's.
void NotificationOnScreen::OnLateFrame() {
    if (!isOverPlace) return;
    if (!shownOver || !shownOver->node->IsActiveInTree()) {
        shownOver = nullptr;
        isOverPlace = false;
        notificationAlpha->SnapTo(true);
        return;
    }
    const Group* group = node->Get<Group>();
    const bool isOver = notificationAlpha->Factor >= 1;
    shownOver->GiveWay(isOver || !group ? 0 : group->Alpha());
    if (!isOver) return;
    shownOver = nullptr;
    isOverPlace = false;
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
