/*
 * Keeps the ladies picked from a name search in ladyIds, which feeds the ticks, the send button
 * and the request's fields. Bind must come first, since the other steps use the bound panel,
 * button and callbacks.
 */
#include "party/planning/views/InviteePicker.h"

namespace velmora {

void InviteePicker::Bind(Binding bound) {
    binding = std::move(bound);
    binding.search->OnSetAction.Connect(this, &InviteePicker::OnSetResult);
    binding.search->onPressResult.Connect(this, &InviteePicker::OnPressResult);
    ShowSendButton();
}

PostFields InviteePicker::Fields(const std::string& stepKey) const {
    PostFields fields{{"step", stepKey}};
    int index = 0;
    // Numbered from 0 in the order of ladyIds: two ladies get the indices 0 and 1.
    for (const std::string& ladyId : ladyIds) fields.Add("ladiesIds[" + std::to_string(index++) + "]=", ladyId);
    return fields;
}

void InviteePicker::Clear() {
    ladyIds.clear();
    ShowSendButton();
    LadyNameSearchPanel& search = *binding.search;
    search.Hide();
    search.inputSearch->SetText("");
    search.searchData.Show({});
}

void InviteePicker::OnSetResult(const Ref<LadyNameSearchView>& cell) {
    if (!cell || !cell->toggle) return;
    const std::string& ladyId = cell->currentData.ladyId;
    // Invited ladies lose their toggle, and OnPressResult ignores a cell without an active one, so
    // they cannot be picked again.
    cell->toggle->SetActive(!binding.isInvited(ladyId));
    // Restores the tick from ladyIds, so a pick outlasts a new search.
    cell->toggle->SetIsOnWithoutNotify(ladyIds.contains(ladyId));
}

void InviteePicker::OnPressResult(const Ref<LadyNameSearchView>& cell) {
    if (binding.isBusy() || !cell || !cell->toggle || !cell->toggle->IsActive()) return;
    const bool isOn = !cell->toggle->IsOn();
    cell->toggle->SetIsOnWithoutNotify(isOn);
    if (isOn) {
        ladyIds.insert(cell->currentData.ladyId);
    } else {
        ladyIds.erase(cell->currentData.ladyId);
    }
    ShowSendButton();
}

void InviteePicker::ShowSendButton() {
    binding.send->SetInteractable(!ladyIds.empty());
}

} // namespace velmora
