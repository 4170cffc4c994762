#pragma once

#include "base/Callback.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/scroll/CellView.h"
#include "party/running/records/PartyGuestData.h"

namespace velmora {

class Checkbox;

/// One guest of a party: her name and level, whether she is online, and in the room's guest list whether her figure
/// stands in the room.
class PartyGuestItem : public CellView {
public:
    /// The guest stays the list's own record, which the click may change.
    void Populate(PartyGuestData& data, Callback<PartyGuestItem&> onClick);
    void UpdateToggle();
    void OnGuestClicked();
    /// "Mia (12)", or "(12) Mia" in a language read from the right.
    static std::string NameAndLevel(const PartyGuestData& data);

    PartyGuestData* guestData = nullptr;
    Callback<PartyGuestItem&> onClickAction;

private:
    void OnCreate() override;

    PIECE(Node, goOnlineDot);
    PIECE(Label, txtGuestName);
    PIECE(Button, btnGuest);
    /// Only in the room's list.
    OPTIONAL_PIECE(Checkbox, checkBoxAddHideGuest);
};

} // namespace velmora
