#pragma once

#include "engine/ui/controls/Button.h"
#include "events/prize_games/fashion_machine/board/ReelMotion.h"

namespace velmora {

/// A reel for show: it turns as the board's do, without values or sound, and stops at its first wrap once its
/// full-speed time is over.
class SpinEffect : public ReelMotion {
public:
    void OnClickStartSpin() { StartSpin(); }
    /// It shows no values.
    void ChangeValue(int /*value*/) {}

private:
    void OnCreate() override;
    std::vector<Node*> Parts() const override;
    Node& Target() const override { return *targetPositionObject; }
    bool MayStop() const override { return true; }

    PIECES(Node, movingObjects);
    PIECE(Node, targetPositionObject);
    OPTIONAL_PIECE(Button, button);
};

} // namespace velmora
