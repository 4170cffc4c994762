/*
 * Fills a boy's card and turns input around it into signals. Drags and wheel turns are handed on
 * to the scene's scroll view, and their horizontal distance goes out through onSwiped; a press
 * counts as a tap by its length, its place and the absence of a drag.
 */
#include "home/club/ClubBoyfriendInfoPanel.h"

#include "core/pictures/IconsManager.h"
#include "core/text/Translation.h"
#include "core/views/ViewUtilities.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace velmora {

REGISTER_COMPONENT(ClubBoyfriendInfoPanel);

void ClubBoyfriendInfoPanel::UpdatePanel(const ClubBoyfriendData& boy) {
    Translation::SetText(txtName, boy.name);
    txtBonusAmounmt->SetText(Format("+{0}", boy.bonusAmount));
    imgBonusType->SetSprite(IconsManager::GetIconPopularity(boy.bonusType));
    giftLevels->UpdateGiftImages(boy.progress);
    giftLevels->Bounce();
}

void ClubBoyfriendInfoPanel::OnPointerDown(const Pointer&) {
    isDrag = false;
    pointerDownTime = Time::RealSinceStart();
}

void ClubBoyfriendInfoPanel::OnPointerUp(const Pointer& pointer) {
    const bool isShort = Time::RealSinceStart() - pointerDownTime < pointerClickDuration;
    // A quick flick of 0.1 seconds is below the default limit of 0.15, so only isDrag keeps it
    // from closing the card.
    if (isShort && !isDrag && !IsOnCard(pointer.hit)) onTapOutside();
}

void ClubBoyfriendInfoPanel::OnBeginDrag(const Pointer& pointer) {
    isDrag = true;
    scrollRectScene->OnBeginDrag(pointer);
}

void ClubBoyfriendInfoPanel::OnEndDrag(const Pointer& pointer) {
    // The scroll view has to finish its drag first, because the club answers onSwiped by stopping
    // the scrolling and starting a glide of its own.
    scrollRectScene->OnEndDrag(pointer);
    onSwiped(pointer.position.x - pointer.pressPosition.x);
}

bool ClubBoyfriendInfoPanel::OnWheel(Vec2 notches) {
    if (std::ranges::count(Input::Hovered(), goContentPanel.Get()) > 0) return true;
    const float before = scrollRectScene->Content()->LocalPosition().x;
    scrollRectScene->OnWheel(notches);
    // The content's shift stands in for a swipe: from -100 to -160 it reports -60, a swipe to the
    // left.
    onSwiped(scrollRectScene->Content()->LocalPosition().x - before);
    return true;
}

} // namespace velmora
