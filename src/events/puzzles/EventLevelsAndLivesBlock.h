#pragma once

#include <string>

#include "base/Callback.h"
#include "engine/scene/Component.h"

namespace velmora {

/// One block of a puzzle's grid, in "Prefabs/Events/Puzzles/Block": its colour, where it stands, and its own short
/// animations as it falls, goes and comes back.
class EventLevelsAndLivesBlock : public Component {
public:
    /// Remembers where and how large it stands now, hides its mark and takes its colour.
    void Setup(int column, int row, const std::string& colorName);
    /// A name outside the six keeps the picture; such blocks still match each other.
    void SetColor(const std::string& colorName);
    /// Marked for the pending tap: shown as chosen, and shrinking away.
    void Mark();
    void Unmark();

    void MoveTo(Vec2 position);
    void MoveToWithoutAnimation(Vec2 position);
    void ScaleDown();
    void ScaleUp();
    bool IsAnimating() const { return moveAnimation || scaleDownAnimation || scaleUpAnimation; }

    /// With its column and row.
    Callback<int, int> onClick;

    std::string color;
    int x = 0;
    int y = 0;
    bool ToBeDestroyed = false;

    static constexpr float AnimationTotalTime = 0.3f;

private:
    void OnCreate() override;
    void OnFrame() override;

    PIECE(Node, activeImage);
    /// In the order of `kBlockColors`.
    PIECES(Node, blockColors);
    Vec2 originalPosition;
    Vec2 originalScale{1, 1};
    Vec2 moveToPosition;
    float AnimationCurrentTime = 0;
    bool moveAnimation = false;
    bool scaleDownAnimation = false;
    bool scaleUpAnimation = false;
};

} // namespace velmora
