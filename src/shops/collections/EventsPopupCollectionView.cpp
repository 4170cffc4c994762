/*
 * Fills a collection's card and plays its effects. `PopulateData` builds on
 * `PopulateRandomCollection`, which first clears the traces of an earlier filling, and then adds
 * the countdown.
 */
#include "shops/collections/EventsPopupCollectionView.h"

#include "core/text/Translation.h"

namespace velmora {
namespace {

constexpr Vec2 kLockRest{1, 1};
constexpr Vec2 kLockSwollen{1.1f, 1.1f};
constexpr float kSwellingShare = 0.7f;

} // namespace

REGISTER_COMPONENT(EventsPopupCollectionView);

void EventsPopupCollectionView::OnCreate() {
    // Connected once; the callback is looked up at the tap, so each filling can replace it.
    btnLockTooltip->onClick.Connect(this, [this] { onLockPress(btnLockTooltip->node); });
}

void EventsPopupCollectionView::PopulateRandomCollection(const EventsPopupCollectionData& collection,
                                                         Callback<Ref<Node>> onTooltipPress) {
    data = collection;
    Translation::SetText(txtName, data.title);
    Translation::SetText(txtInfo, data.typeTranslated);
    picture->Load(data.GetThumbUrl());
    // A countdown left from an earlier collection would otherwise destroy the card under the new
    // one.
    timer->StopCountdown();
    goRemainingTime->SetActive(false);
    ShowObstacles();

    onLockPress = std::move(onTooltipPress);
    // The lock needs both a locked collection and someone to answer the tap.
    btnLockTooltip->SetActive(data.isLocked && onLockPress);
    btnLockTooltip->node->SetScale(kLockRest);
}

void EventsPopupCollectionView::PopulateData(const EventsPopupCollectionData& collection,
                                             Callback<Ref<Node>> onTooltipPress) {
    PopulateRandomCollection(collection, std::move(onTooltipPress));
    // Without time left the card stays as a boutique one, with no countdown to destroy it.
    if (data.timeLeft <= 0) return;
    goRemainingTime->SetActive(true);
    timer->StartCountdown(data.timeLeft, {this, [this] { node->Destroy(); }});
}

void EventsPopupCollectionView::ShowObstacles() {
    goEarlyUnlock->SetActive(!data.isEarlyUnlockDateEmpty);
    goLocked->SetActive(data.NeedsTrophy());
    goVeil->SetActive(!data.isEarlyUnlockDateEmpty || data.NeedsTrophy());
}

// Effects

void EventsPopupCollectionView::PlayIntroEffect(bool isRight, float moveInDuration) {
    // From the right it starts at +`introDistance`, from the left at the negative, and ends at the
    // origin.
    const Vec2 start{isRight ? introDistance : -introDistance, 0};
    transitions.MoveTransformLocal(cardContent->node, start, {}, moveInDuration)
        .FadeCanvasGroup(cardContent, 0, 1, moveInDuration, {this, &EventsPopupCollectionView::PlayGlow});
}

void EventsPopupCollectionView::PlayUnlockEffect(float delay) {
    const Ref<Node> lock = btnLockTooltip->node;
    const auto onLockGone = [this, lock] {
        // Hidden before its scale is restored, so that the lock does not flash up at full size.
        lock->SetActive(false);
        lock->SetScale(kLockRest);
        PlayGlow();
    };
    lock->SetActive(true);
    // The two steps share `delay`: of 1 second, 0.7 go to swelling to 1.1 and 0.3 to shrinking to
    // nothing. The glow comes after that.
    transitions.SequenceBegin()
        .ScaleTransform(lock, kLockRest, kLockSwollen, delay * kSwellingShare)
        .Step()
        .ScaleTransform(lock, kLockSwollen, {}, delay * (1 - kSwellingShare), {this, onLockGone})
        .SequenceEnd();
}

void EventsPopupCollectionView::PlayGlow() {
    glow->SetActive(true);
    transitions.MoveTransformLocal(glow, {-glowDistance, 0}, {glowDistance, 0}, duration,
                                   {this, [this] { glow->SetActive(false); }});
}

} // namespace velmora
