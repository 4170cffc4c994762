#pragma once

#include "events/prize_games/boss/EventBossParticipantView.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

/// The boss event's ranking: her own row, then the others by their wins.
class EventBossParticipantsPopup : public Component {
public:
    /// A list whose first entry is hers; anything else leaves the rows empty.
    void Open(const Json& ranking);
    void OnClickGoToProfileOfLady(const EventBossParticipantView& row);

private:
    void OnCreate() override;

    PIECE(PopupController, popupController);
    PIECE(EventBossParticipantView, myLady);
    PIECE(EventBossParticipantView, participantViewPrefab);
    PIECE(Node, participantsContainer);
};

} // namespace velmora
