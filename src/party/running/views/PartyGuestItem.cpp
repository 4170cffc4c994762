#include "party/running/views/PartyGuestItem.h"

#include "base/Unicode.h"

#include "core/text/Format.h"
#include "core/text/Translation.h"
#include "ui_kit/controls/Checkbox.h"

namespace velmora {

REGISTER_COMPONENT(PartyGuestItem);

void PartyGuestItem::OnCreate() {
    btnGuest->onClick.Connect(this, &PartyGuestItem::OnGuestClicked);
}

std::string PartyGuestItem::NameAndLevel(const PartyGuestData& data) {
    return Format("{0} ({1})", Isolated(data.name), data.level);
}

void PartyGuestItem::Populate(PartyGuestData& data, Callback<PartyGuestItem&> onClick) {
    guestData = &data;
    onClickAction = std::move(onClick);
    goOnlineDot->SetActive(data.isOnline);
    // The game's text around her name: it reads in the language's direction, whatever script the name is in.
    txtGuestName->SetDirection(Label::Direction::Language);
    txtGuestName->SetText(NameAndLevel(data));
    // A reused cell shows the box again for a guest who has a figure.
    if (checkBoxAddHideGuest) checkBoxAddHideGuest->SetActive(data.itemId != -1);
    UpdateToggle();
}

void PartyGuestItem::UpdateToggle() {
    if (!checkBoxAddHideGuest || !checkBoxAddHideGuest->IsActive() || !guestData) return;
    checkBoxAddHideGuest->SetSelected(guestData->isShown);
}

void PartyGuestItem::OnGuestClicked() {
    if (onClickAction) onClickAction(*this);
    UpdateToggle();
}

} // namespace velmora
