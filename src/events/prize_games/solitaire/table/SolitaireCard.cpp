/*
 * Shows one card and animates it: flight, flip, shake and the gift's own flight are coroutines
 * stepped frame by frame. PopulateData sets the look at rest; AnimateTransition stops the shaking,
 * replaces a flight still under way and, if asked, turns the card while it moves. The gift leaves
 * only after the card has landed.
 */
#include "events/prize_games/solitaire/table/SolitaireCard.h"

#include "engine/render/Sprites.h"
#include "engine/time/Time.h"
#include "events/prize_games/solitaire/table/CardShake.h"
#include "events/prize_games/solitaire/table/SolitaireRules.h"

namespace velmora {
namespace {

/// Names come from the server and pick a picture: only letters, digits and the dash are taken.
bool IsCardName(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) { return std::isalnum(c) != 0 || c == '-'; });
}

} // namespace

REGISTER_COMPONENT(SolitaireCard);

void SolitaireCard::OnCreate() {
    button->onClick.Connect(this, [this] { onClick(this); });
}

void SolitaireCard::PopulateData(const std::string& name, const std::string& column, bool withGift, bool showBack) {
    cardName = name;
    cardStrength = std::string(SolitaireRules::RankOf(name));
    columnName = column;
    hasGift = withGift;
    // Undoes a width left by a flip that was cut short.
    node->SetScale(1);
    cardBackSprite->SetActive(showBack);
    cardImage->node->SetActive(!showBack);
    if (!showBack) ShowFace();
    giftImage->SetActive(withGift);
}

void SolitaireCard::ShowFace() {
    SpritePtr face = IsCardName(cardName) ? Sprites::Find(kAtlas + cardName) : nullptr;
    // A refused name or a missing picture leaves the back showing, so the card is not left blank.
    cardBackSprite->SetActive(!face);
    cardImage->node->SetActive(face != nullptr);
    if (face) cardImage->SetSprite(std::move(face));
}

bool SolitaireCard::CanItBePutOnGivenCard(const std::string& openCardName) const {
    return SolitaireRules::CanItBePutOnGivenCard(cardStrength, openCardName);
}

void SolitaireCard::AnimateTransition(Vec2 start, Vec2 end, float time, bool withFlip, bool animateGift) {
    // The shake sets the rotation every frame, so it is ended, with the card upright, before the
    // flight.
    Shake(false);
    move.Stop();
    move = StartRoutine(MoveFromTo(start, end, time, animateGift && giftImage->IsActive()));
    if (withFlip) {
        flip.Stop();
        flip = StartRoutine(Flip(time));
    }
}

Routine SolitaireCard::MoveFromTo(Vec2 start, Vec2 end, float time, bool animateGift) {
    for (float elapsed = 0; elapsed < time; elapsed += Time::Delta()) {
        co_await EndOfFrame();
        node->SetWorldPosition(start + (end - start) * std::clamp(elapsed / time, 0.0f, 1.0f));
    }
    // The loop can end on a step short of the goal, and with a time of 0 it takes no step, so the
    // exact place is set here.
    node->SetWorldPosition(end);
    if (animateGift && giftNewParentOnAnimation) co_await FlyGift();
}

Routine SolitaireCard::FlyGift() {
    // The gift leaves the card for the rewards, and is gone when it gets there.
    const Ref<Node> gift = giftImage.Get();
    // Keeping the world position lets the gift start from where the card landed, with no jump on
    // changing parent.
    gift->SetParent(giftNewParentOnAnimation.Get(), Keep::World);
    const Vec2 from = gift->WorldPosition();
    const Vec2 to = giftNewParentOnAnimation->WorldPosition();
    // The gift may be destroyed during a wait, so it is tested before each step.
    for (float elapsed = 0; elapsed < giftFlightTime && gift; elapsed += Time::Delta()) {
        gift->SetWorldPosition(from + (to - from) * (elapsed / giftFlightTime));
        co_await NextFrame();
    }
    if (gift) gift->Destroy();
}

Routine SolitaireCard::Flip(float time) {
    // The card narrows to an edge showing its back, then widens showing its face.
    const float half = time * 0.5f;
    // For a time of 0.4 each pass lasts 0.2 seconds: the width goes from 1 towards 0, the face is
    // put on while the card is at its thinnest, then the width grows back.
    for (const bool widening : {false, true}) {
        for (float elapsed = 0; elapsed < half; elapsed += Time::Delta()) {
            const float share = std::clamp(elapsed / half, 0.0f, 1.0f);
            node->SetScale({widening ? share : 1 - share, 1});
            co_await NextFrame();
        }
        if (!widening) ShowFace();
    }
    node->SetScale(1);
}

void SolitaireCard::Shake(bool on) {
    shake.Stop();
    // A stopped shake leaves the card tilted, so it is set upright whether the shake is being
    // switched on or off.
    node->SetRotation(0);
    if (on) shake = StartRoutine(CardShake(node, shakeAngle, shakePeriod));
}

} // namespace velmora
