#pragma once

#include "engine/ui/Label.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

/// A text that drifts off, fades and is gone: "Kit/Texts/FloatingText".
class FloatingText : public Component {
public:
    void PopulateFloatingText(const std::string& notificationText);
    void DestroyOnFinish() { node->Destroy(); }

    PIECE(BetweenPosition, notificationPositionTrans);

private:
    void OnCreate() override;

    PIECE(Label, txtNotification);
    PIECE(BetweenAlpha, notificationAlpha);
};

} // namespace velmora
