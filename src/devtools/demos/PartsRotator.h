#pragma once

#include "base/Color.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

/// A carousel of two slots: one object stands in the middle, and each turn sends it out as the other comes in with a
/// new colour.
class PartsRotator : public Component {
public:
    void RotateRight() { Rotate(EndPoint, StartPoint); }
    void RotateLeft() { Rotate(StartPoint, EndPoint); }
    /// Opaque, each channel from 100 to 254 of 255.
    static Color GetRandomColor();

    bool isFirstInMiddle = true;
    bool isSecondInMiddle = false;

private:
    void OnCreate() override;
    void Rotate(Node* farSide, Node* nearSide);
    static void Move(BetweenTransform& tween, Node* from, Node* to, float seconds);

    PIECE(BetweenTransform, FirstObjectTween);
    PIECE(BetweenTransform, SecondObjectTween);
    PIECE(Node, StartPoint);
    PIECE(Node, MiddlePoint);
    PIECE(Node, EndPoint);
    PIECE(Button, btnRotateRight);
    PIECE(Button, btnRotateLeft);
    Ref<Image> firstItemImage;
    Ref<Image> secondItemImage;
};

} // namespace velmora
