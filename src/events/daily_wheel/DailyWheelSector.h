#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

namespace velmora {

/// One of the wheel's twelve sectors, whose prize grows with the day streak and is locked below its day.
class DailyWheelSector : public Component {
public:
    void UpdateView(int dayCount);

    PROPERTY(int, daysForUnlock, 0);

private:
    void OnCreate() override;

    PIECE(Node, unlockedBlock);
    OPTIONAL_PIECE(Node, lockedBlock);
    PIECES(Label, txtLevel);
    OPTIONAL_PIECE(Label, txtDays);
};

} // namespace velmora
