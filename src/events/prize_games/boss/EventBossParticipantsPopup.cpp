/*
 * Fills the ranking from a Json list and then shows the popup. The first entry goes into a fixed
 * row, each later one into a fresh clone of a hidden prefab, whose button leads to that lady's
 * profile.
 */
#include "events/prize_games/boss/EventBossParticipantsPopup.h"

#include "core/views/ViewUtilities.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(EventBossParticipantsPopup);

void EventBossParticipantsPopup::OnCreate() {
    participantViewPrefab->SetActive(false);
}

void EventBossParticipantsPopup::Open(const Json& ranking) {
    participantsContainer->DestroyChildren();
    const Json::List& entries = ranking.IsList() ? ranking.Items() : Json::List{};
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i == 0) {
            myLady->PopulateData(entries[i]);
            continue;
        }
        const Ref row = Utilities::AddChild(participantsContainer.Get(), participantViewPrefab);
        row->PopulateData(entries[i]);
        // The button is an optional piece, so a row without one still shows but cannot be tapped.
        if (row->button) row->button->onClick.Connect(this, [this, row] { OnClickGoToProfileOfLady(*row); });
        row->SetActive(true);
    }
    popupController->Show();
}

void EventBossParticipantsPopup::OnClickGoToProfileOfLady(const EventBossParticipantView& row) {
    GUIManager::instance->OpenProfileByLadyId(row.ladyId);
}

} // namespace velmora
