#pragma once

#include <string>

#include "base/Signal.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

namespace velmora {

/// One card of the solitaire's table: a column card, the open card, or one in flight between them.
class SolitaireCard : public Component {
public:
    static constexpr char kAtlas[] = "Art/Solitaire/Cards/";

    /// `name` is the first part of the card, "-" and its rank; "Joker-Joker" for the joker.
    void PopulateData(const std::string& name, const std::string& column, bool withGift, bool showBack);
    void SetInteractable(bool value) { button->SetInteractable(value); }
    /// Flies from `start` to `end`, in world units; with `withFlip` it turns face up half-way.
    void AnimateTransition(Vec2 start, Vec2 end, float time, bool withFlip, bool animateGift);
    void Shake(bool on);
    bool CanItBePutOnGivenCard(const std::string& openCardName) const;

    std::string cardName;
    std::string cardStrength;
    std::string columnName;
    bool hasGift = false;

    Signal<Ref<SolitaireCard>> onClick;
    /// Where the gift goes when the card is taken.
    Ref<Node> giftNewParentOnAnimation;

    PIECE(Button, button);

private:
    void OnCreate() override;
    void ShowFace();
    Routine MoveFromTo(Vec2 start, Vec2 end, float time, bool animateGift);
    Routine FlyGift();
    Routine Flip(float time);

    PIECE(Image, cardImage);
    PIECE(Node, cardBackSprite);
    PIECE(Node, giftImage);
    PROPERTY(float, shakeAngle, 4);
    PROPERTY(float, shakePeriod, 0.5f);
    PROPERTY(float, giftFlightTime, 0.6f);
    RoutineHandle move;
    RoutineHandle flip;
    RoutineHandle shake;
};

} // namespace velmora
