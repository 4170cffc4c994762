#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace velmora {

/// Reports a press anywhere outside its node, whoever takes it; never during a tutorial.
class ClickElseWhere : public Component {
public:
    Signal<> onClickElseWhere;

private:
    void OnEnable() override;
    // A press from before it was hidden is no press beside what it shows once it is back.
    void OnDisable() override { clickCoords.reset(); }
    void OnFrame() override;

    std::optional<Vec2> clickCoords;
    double enabledAt = 0;
};

} // namespace velmora
