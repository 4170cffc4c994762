/*
 * Shows a reel value as a joker picture, a number or nothing, never picture and text together.
 */
#include "events/prize_games/fashion_machine/board/SpinPart.h"

#include <string>

#include "events/prize_games/fashion_machine/board/BoardRules.h"

namespace velmora {

REGISTER_COMPONENT(SpinPart);

void SpinPart::SetNumber(int number) {
    const bool isJoker = number == miniJokerValue || number == superJokerValue;
    image->SetActive(isJoker);
    // For other values the hidden image keeps its last sprite.
    if (isJoker) image->SetSprite(number == superJokerValue ? superJoker : miniJoker);
    numberText->SetActive(!isJoker && number != 0);
    numberText->SetText(number == 0 || isJoker ? "" : std::to_string(number));
}

} // namespace velmora
