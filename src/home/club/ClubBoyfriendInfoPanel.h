#pragma once

#include "engine/input/Handlers.h"
#include "engine/ui/Label.h"
#include "engine/ui/graphics/Group.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/scroll/ScrollView.h"
#include "home/boyfriend/views/GiftLevels.h"
#include "home/club/ClubBoyfriendData.h"

namespace velmora {

/// Lies over the whole club while a boy is zoomed in: his card, and around it a surface that swipes the scene.
class ClubBoyfriendInfoPanel : public Component,
                               public TapArea,
                               public PressHandler,
                               public DragHandler,
                               public WheelHandler {
public:
    void UpdatePanel(const ClubBoyfriendData& boy);

    /// A swipe has ended, with how far it went to the right.
    Signal<float> onSwiped;
    /// A short tap beside the card.
    Signal<> onTapOutside;

    PIECE(Button, btnAction);
    PIECE(Group, canvasGroup);
    PIECE(GiftLevels, giftLevels);

private:
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    bool WantsDrag(const Pointer& pointer) override { return !IsOnCard(pointer.pressHit); }
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override { scrollRectScene->OnDrag(pointer); }
    void OnEndDrag(const Pointer& pointer) override;
    bool OnWheel(Vec2 notches) override;
    bool IsOnCard(const Node* hit) const { return hit && hit->IsWithin(goContentPanel); }

    PIECE(Label, txtName);
    PIECE(Image, imgBonusType);
    PIECE(Label, txtBonusAmounmt);
    PIECE(Node, goContentPanel);
    PIECE(ScrollView, scrollRectScene);
    PROPERTY(float, pointerClickDuration, 0.15f);
    double pointerDownTime = 0;
    bool isDrag = false;
};

} // namespace velmora
