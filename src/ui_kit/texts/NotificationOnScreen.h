#pragma once

#include <optional>

#include "engine/ui/Label.h"
#include "ui_kit/animators/Betweens.h"
#include "ui_kit/texts/MessagePlace.h"

namespace velmora {

/// A short message that rises over the screen and fades: "Kit/Dialogs/NotificationOnScreen".
class NotificationOnScreen : public Component {
public:
    /// Keeps the line breaks of the message's markup and drops the rest.
    void ShowNotification(const std::string& message, std::optional<Color> colorText = {},
                          std::optional<Color> colorOutline = {});

private:
    void OnLateFrame() override;
    void PlaceOver(const Node* place);

    PIECE(Label, notificationText);
    PIECE(BetweenAlpha, notificationAlpha);
    PIECE(BetweenPosition, notificationPositionTrans);
    PROPERTY(Color, defaultTextColor, Color::FromBytes(224, 88, 229));
    PROPERTY(Color, defaultOutlineColor, {});
    Vec2 restingFrom;
    std::optional<Vec2> restingTo;
    /// The place that gives way to the message shown, while it shows.
    Ref<MessagePlace> shownOver;
    bool isOverPlace = false;
};

} // namespace velmora
