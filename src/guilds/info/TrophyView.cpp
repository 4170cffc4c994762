/*
 * Shows one cabinet place as locked, open or holding a trophy. PrepareView is meant to run before
 * BindData: it clears the place and picks the lock state by level, and BindData then hides both
 * lock states in favour of the trophy. Both respect isCounting, so that a running countdown
 * survives a refresh.
 */
#include "guilds/info/TrophyView.h"

#include "base/Strings.h"
#include "core/state/ServerTime.h"

namespace velmora {

REGISTER_COMPONENT(TrophyView);

void TrophyView::PrepareView(int guildLevel) {
    trophyDescriptionContainer->SetActive(false);
    glowObject->SetActive(false);
    // Reaching the required level is enough: with 5 required, level 4 is locked and level 5 is
    // open.
    const bool isLocked = guildLevel < requiredLevelForUnlock;
    lockedLabel->SetActive(isLocked);
    lockedImage->SetActive(isLocked);
    unlockedLabel->node->SetActive(!isLocked);
    unlockedImage->SetActive(!isLocked);
    trophyItemBind->node->SetActive(false);
    if (!isCounting) objTimer->SetActive(false);
}

void TrophyView::BindData(const TrophyData& trophyData, SpritePtr trophyIcon) {
    trophyDescriptionContainer->SetActive(true);
    lockedLabel->SetActive(false);
    unlockedLabel->node->SetActive(false);
    lockedImage->SetActive(false);
    unlockedImage->SetActive(false);
    glowObject->SetActive(true);
    trophyItemBind->node->SetActive(true);
    trophyItemBind->SetSprite(std::move(trophyIcon));
    // Only the first non-empty line is shown, so a tooltip of a blank line, "Cup" and "Won twice"
    // gives "Cup"; without such a line the text is empty.
    std::string description;
    for (const std::string& line : Split(Replace(trophyData.tooltip, "\r", "\n"), "\n")) {
        if (!line.empty()) {
            description = line;
            break;
        }
    }
    trophyDescription->SetText(description);
    StartTimer(trophyData.expiresOn);
}

void TrophyView::StartTimer(const std::string& expiresOn) {
    // A countdown that runs goes on when the cabinet opens again.
    if (isCounting) return objTimer->SetActive(true);
    objTimer->SetActive(false);
    if (expiresOn.empty()) return;
    const std::optional<DateTime> end = ParseExactDateTime(expiresOn, "%F %T");
    if (!end) return;
    const auto seconds = static_cast<int>((*end - ServerTime::GetDateTime()).count());
    // An end that has passed or is less than a second away shows no timer.
    if (seconds < 1) return;
    objTimer->SetActive(true);
    isCounting = true;
    txtTimer->StartCountdown(seconds, Action{this, [this] {
                                                 isCounting = false;
                                                 objTimer->SetActive(false);
                                             }});
}

} // namespace velmora
