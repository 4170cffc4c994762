/*
 * Declares the panel through which ClubWorks shows the club's funds: it hands over the hub with
 * BindData, calls Open from the hall's treasury button, and calls Refresh on new club stats while
 * the popup shows. Three number inputs take the gift, one for each currency.
 */
#pragma once

#include "base/Json.h"
#include "core/net/TapGuard.h"
#include "engine/ui/controls/Button.h"
#include "guilds/treasury/InputNumberPanelView.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

class GuildsController;

/// The club's treasury: what it holds, and a gift of dollars, emeralds and diamonds from any member.
class DonationsController : public Component {
public:
    void BindData(Ref<GuildsController> hub);
    void Open();
    void Refresh();
    void UpdateDepositButton();
    void OnClickDeposit();

    Ref<GuildsController> guildsController;
    TapGuard isButtonClicked;

    // Public because ClubWorks looks at its node and HidingInProgress to decide whether this panel
    // gets the club's new numbers.
    PIECE(PopupController, popupController);

private:
    void OnCreate() override;
    void OnDeposited(const Json& answer);

    PIECE(Label, txtDollars);
    PIECE(Label, txtEmeralds);
    PIECE(Label, txtDiamonds);
    PIECE(InputNumberPanelView, dollarsInput);
    PIECE(InputNumberPanelView, emeraldsInput);
    PIECE(InputNumberPanelView, diamondsInput);
    PIECE(Label, txtGiveDollars);
    PIECE(Label, txtGiveEmeralds);
    PIECE(Label, txtGiveDiamonds);
    PIECE(Button, btnDeposit);
};

} // namespace velmora
