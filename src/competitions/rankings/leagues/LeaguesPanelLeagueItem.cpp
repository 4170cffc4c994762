/*
 * Switches the frame, light and crown of one league button and reports taps through onClickAction.
 * The button frames itself but does not clear its neighbours, so the receiver of the callback must
 * deselect the previous one.
 */
#include "competitions/rankings/leagues/LeaguesPanelLeagueItem.h"

namespace velmora {

REGISTER_COMPONENT(LeaguesPanelLeagueItem);

void LeaguesPanelLeagueItem::SetDefaultView() {
    goSelectedFrame->SetActive(false);
    goMyLeagueLight->SetActive(false);
}

void LeaguesPanelLeagueItem::MarkAsSelected() {
    goSelectedFrame->SetActive(true);
}

void LeaguesPanelLeagueItem::MarkAsMyLeague() {
    goMyLeagueLight->SetActive(true);
}

void LeaguesPanelLeagueItem::Deselect() {
    goSelectedFrame->SetActive(false);
}

void LeaguesPanelLeagueItem::SetCrown(SpritePtr crown) {
    if (imgCrown) imgCrown->SetSprite(std::move(crown));
}

void LeaguesPanelLeagueItem::OnLeagueClicked() {
    MarkAsSelected();
    onClickAction(this);
}

} // namespace velmora
