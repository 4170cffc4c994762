/*
 * Fills in a sheet's texts and makes a button for each entry, whose position is the answer when
 * tapped.
 */
#include "app/services/ServiceSheet.h"

#include "core/views/ViewUtilities.h"

namespace velmora {

REGISTER_COMPONENT(ServiceSheet);

void ServiceSheet::Populate(const ServicePresenter::Sheet& sheet) {
    txtTitle->SetText(sheet.title);
    txtText->SetText(sheet.text);
    for (size_t index = 0; index < sheet.buttons.size(); ++index) {
        // The first entry is the main choice: three entries give one copy of btnMain and two of
        // btnOther.
        Button* button = Utilities::AddChild(buttons, index == 0 ? btnMain : btnOther);
        button->node->GetInChildren<Label>()->SetText(sheet.buttons[index]);
        button->onClick.Connect(this, [this, index] { Close(index); });
    }
}

} // namespace velmora
