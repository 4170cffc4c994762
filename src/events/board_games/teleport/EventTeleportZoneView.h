#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"

namespace velmora {

/// A zone in the teleport machine's list, with how many of its rewards she has found. A zone whose rewards are all
/// found is done, and cannot be chosen.
class EventTeleportZoneView : public Component {
public:
    void Populate(int zoneId, const std::string& name, int owned, int all);
    void Select(bool isSelected);
    void OnClick();

    /// "2/5", or "5/2" in a language that reads from the right.
    static std::string CountText(int owned, int all, bool isRightToLeft);

    int zoneId = 0;
    bool isZoneCompleted = false;

private:
    void OnCreate() override;
    void ColorTexts(Color color);

    PIECE(Button, button);
    PIECE(Label, txtZoneName);
    PIECE(Label, txtAmount);
    PIECE(Node, goSelected);
    PIECE(Node, goCompleted);
    PROPERTY(Color, CompletedColor, Color::FromBytes(14, 179, 68));
    PROPERTY(Color, SelectedColor, Color::FromBytes(255, 0, 132));
    PROPERTY(Color, NotSelectedColor, Color::FromBytes(114, 30, 122));
};

} // namespace velmora
