/*
 * A rename form that is given its price from outside and reports an accepted rename by a signal.
 */
#pragma once

#include "account/settings/views/SettingsFormView.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"

namespace velmora {

/// Renames the lady, which may cost diamonds.
class SettingsChangeLadyNameView : public SettingsFormView {
public:
    void SetRenamePrice(int price);

    // Not raised if the page has gone before the server accepts.
    Signal<> onRenamed;

private:
    void OnSubmitClick() override;

    PIECE(InputField, inpNewName);
    PIECE(Label, txtDiamondsPrice);
    PIECES(Node, goPriceToggleObjects);
};

} // namespace velmora
