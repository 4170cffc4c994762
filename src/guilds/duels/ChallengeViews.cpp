/*
 * Implements the two small views of the challenge search, which switch between a marked and a
 * default look.
 */
#include "guilds/duels/ChallengeViews.h"

#include "guilds/duels/ChallengeRules.h"

namespace velmora {

REGISTER_COMPONENT(ChallengeDifficultyTypeView);
REGISTER_COMPONENT(ChallengeTimeSelectView);

void ChallengeDifficultyTypeView::SetMarked(bool isActive) {
    markedSprite->SetActive(isActive);
    label->SetColor(isActive ? markedTextColor : defaultTextColor);
    icon->SetColor(isActive ? markedTextColor : defaultTextColor);
}

std::string ChallengeTimeSelectView::FormatTime(const std::string& givenHour) {
    return ChallengeRules::FormatTime(givenHour);
}

void ChallengeTimeSelectView::SetTime(const std::string& given) {
    // The raw hour is kept apart from its label, since the label is only for display.
    value = given;
    Highlight(false);
}

void ChallengeTimeSelectView::Highlight(bool isHighlighted) {
    // The text is rebuilt from `value` each time, so " h" cannot pile up: "5" shows as "5:00 h"
    // highlighted and "5:00" otherwise.
    time->SetText(isHighlighted ? FormatTime(value) + " h" : FormatTime(value));
    time->SetColor(isHighlighted ? markedTextColor : defaultTextColor);
}

} // namespace velmora
