/*
 * Turns taps into throws and raises or lowers the panel of faces. A throw holds isDiceRolling from
 * the tap until StopRollDice is called from outside, and meanwhile neither a second throw nor a
 * change of mode gets through. The panel is moved by two routines that write the same positions,
 * so whoever starts one stops the other. luckyValue ties the parts together: a picked face sets
 * it, the throw sends it, and its return to 0 ends the blinking.
 */
#include "events/board_games/dice/EventDiceRoller.h"

#include "engine/Random.h"
#include "events/board_games/dice/EventDice.h"
#include "events/board_games/dice/EventDiceBuyExtraPopup.h"
#include "events/board_games/dice/EventDiceCavePathController.h"
#include "events/board_games/dice/EventDiceMainPathController.h"

namespace velmora {

namespace {

// Half a unit short of kFaceTop: each step covers only a fifth of the distance left, so a wait for
// the exact height could drag on.
constexpr float kShownTop = 589.5f;
constexpr float kFaceTop = 590;
constexpr float kFaceStep = 94;
constexpr float kTagShown = 680;
constexpr float kTagHidden = 110;
constexpr float kTagLookChange = 320;

float Toward(float from, float to, float fraction) {
    return from + (to - from) * fraction;
}

void MoveY(Node& entry, float target) {
    const Vec2 position = entry.AnchoredPosition();
    entry.SetAnchoredPosition({position.x, Toward(position.y, target, 0.2f)});
}

} // namespace

REGISTER_COMPONENT(EventDiceRoller);

void EventDiceRoller::OnCreate() {
    btnRoll->onClick.Connect(this, &EventDiceRoller::RollDice);
    btnLucky->onClick.Connect(this, &EventDiceRoller::ChangeState);
    // Stops at six because the seventh entry is the price tag, which picks no face.
    for (int face = 1; face <= std::min<int>(6, std::ssize(luckyDices)); ++face) {
        if (auto* button = luckyDices[face - 1]->Get<Button>())
            button->onClick.Connect(this, [this, face] { ChangeLuckyValue(face); });
    }
}

void EventDiceRoller::OnStarted() {
    hideRoutine = StartRoutine(HideLuckyDice());
}

bool EventDiceRoller::IsBoardWalking() const {
    const EventDice* scene = EventDice::instance.Get();
    // Only a walk in a cave holds the die back; the main board queues throws made during its walk.
    return scene && scene->cavePathController->isMoving;
}

void EventDiceRoller::RollDice() {
    if (isDiceRolling || IsBoardWalking() || !EventDice::instance) return;
    // The free throws are read from the label on the scene. A lucky throw skips this check but
    // needs a picked face.
    if (stateOfDice == DiceState::Normal && EventDice::instance->txtFreeThrowsAmount->Text() == "0") {
        EventDice::instance->buyExtraPopup->Show();
        return;
    }
    if (stateOfDice == DiceState::Lucky && luckyValue == 0) return;
    // Set before the routine starts, so that a second tap cannot send another request.
    isDiceRolling = true;
    StartRoutine(ThrowRoutine());
}

Routine EventDiceRoller::ThrowRoutine() {
    if (stateOfDice == DiceState::Lucky) {
        // The face must go out before luckyValue is reset below, or the request would carry 0.
        if (EventDice::instance) EventDice::instance->RollDiceRequest(luckyValue, true);
        stateOfDice = DiceState::Normal;
        luckyValue = 0;
        // A show cut short never sets stateChangeble again; the hide that follows does it at its
        // end.
        showRoutine.Stop();
        hideRoutine = StartRoutine(HideLuckyDice());
        co_return;
    }
    rollRoutine = StartRoutine(PlayRollDice());
    // The die tumbles for half a second before the request leaves, so even a quick answer leaves
    // the throw visible.
    co_await Seconds(0.5);
    if (EventDice::instance) EventDice::instance->RollDiceRequest(1, false);
}

Routine EventDiceRoller::PlayRollDice() {
    diceBetweenPosition->SetEnabled(true);
    diceBetweenPosition->PlayForward();
    // Has no end of its own: it tumbles until StopRollDice stops rollRoutine.
    while (true) {
        SetDiceSprite(Random::Range(1, 7));
        co_await Seconds(0.07);
    }
}

void EventDiceRoller::StopRollDice() {
    rollRoutine.Stop();
    // The tween is switched off before the die is put back in its place, so that it does not move
    // it again.
    diceBetweenPosition->SetEnabled(false);
    diceTransform->SetAnchoredPosition({0, 0});
    isDiceRolling = false;
}

void EventDiceRoller::SetDiceSprite(int value) {
    if (value >= 1 && value <= std::ssize(diceSprites)) dice->SetSprite(diceSprites[value - 1]);
}

void EventDiceRoller::ChangeState() {
    if (isDiceRolling || !stateChangeble) return;
    // Locks the button until the panel has finished its move; both panel routines unlock it at
    // their end.
    stateChangeble = false;
    if (stateOfDice == DiceState::Lucky) {
        stateOfDice = DiceState::Normal;
        luckyValue = 0;
        showRoutine.Stop();
        hideRoutine = StartRoutine(HideLuckyDice());
    } else {
        stateOfDice = DiceState::Lucky;
        hideRoutine.Stop();
        showRoutine = StartRoutine(ShowLuckyDice());
    }
}

void EventDiceRoller::ChangeLuckyValue(int value) {
    for (Node* mark : selectableObjs) mark->SetActive(false);
    // A value outside 1 to 6 only clears the marks and keeps the earlier pick.
    if (value < 1 || value > 6) return;
    luckyValue = value;
    if (value <= std::ssize(selectableObjs)) selectableObjs[value - 1]->SetActive(true);
    SetDiceSprite(value);
    // One fader is enough: a second would darken the die twice as fast.
    if (!blinkRoutineOn) StartRoutine(BlinkFace());
}

Routine EventDiceRoller::BlinkFace() {
    blinkRoutineOn = true;
    while (luckyValue != 0) {
        Color color = dice->GetColor();
        color.a = Toward(color.a, 0, 0.05f);
        // Each frame keeps 95% of the alpha, so from 1 it drops below 0.5 on the 14th frame and
        // jumps back to full.
        if (color.a < 0.5f) color.a = 1;
        dice->SetColor(color);
        co_await NextFrame();
    }
    dice->SetAlpha(1);
    blinkRoutineOn = false;
}

Routine EventDiceRoller::ShowLuckyDice() {
    // The first face rises highest and decides when all is done. From 0 it reaches 118 on the
    // first frame and passes 589.5 on the 32nd.
    while (!luckyDices.empty() && luckyDices.front()->AnchoredPosition().y < kShownTop) {
        int face = 0;
        for (int i = 0; i < std::ssize(luckyDices); ++i) {
            Node& entry = *luckyDices[i];
            if (!entry.IsActive()) entry.SetActive(true);
            if (i == 6) {
                MoveY(entry, kTagShown);
                if (entry.AnchoredPosition().y > kTagLookChange) {
                    EnableDisabledPrice(false);
                    priceEnabled->SetActive(true);
                }
            } else {
                // The faces stack downwards from the first: 590, 496, 402, 308, 214 and 120.
                MoveY(entry, kFaceTop - kFaceStep * static_cast<float>(face++));
            }
            // Runs once per entry, so seven entries bring the slider about 19% nearer to its
            // target each frame.
            Background->SetValue(Toward(Background->Value(), 100, 0.03f));
        }
        co_await NextFrame();
    }
    stateChangeble = true;
}

Routine EventDiceRoller::HideLuckyDice() {
    while (!luckyDices.empty() && luckyDices.front()->AnchoredPosition().y > 0.5f) {
        for (int i = 0; i < std::ssize(luckyDices); ++i) {
            Node& entry = *luckyDices[i];
            if (i == 6) {
                MoveY(entry, kTagHidden);
                // On its way down from 680 the tag passes 320 on the fifth frame and changes its
                // look there.
                if (entry.AnchoredPosition().y < kTagLookChange) {
                    EnableDisabledPrice(true);
                    priceEnabled->SetActive(false);
                }
            } else {
                MoveY(entry, 0);
                if (entry.AnchoredPosition().y < 1) entry.SetActive(false);
            }
            Background->SetValue(Toward(Background->Value(), 27, 0.03f));
        }
        co_await NextFrame();
    }
    stateChangeble = true;
    for (Node* mark : selectableObjs) mark->SetActive(false);
}

void EventDiceRoller::EnableDisabledPrice(bool value) {
    priceDisabled->SetActive(value);
    priceDisabledDiamond->SetActive(value);
}

} // namespace velmora
