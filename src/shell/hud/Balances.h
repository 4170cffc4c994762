#pragma once

#include <string>

#include "core/ports/ShellPort.h"
#include "core/state/records/Price.h"
#include "shell/flow/Session.h"

namespace velmora {

class FooterBar;
class HeaderBar;

/// Her balances and energies on the bars: asks the server for them, shows them, and stops a spending that she cannot
/// afford with the panel that offers a top-up. `GUIManager` is its front.
class Balances : public Component {
public:
    void PopulateHud(HudCounters counters = {});
    void UpdatePlayerResources(Action onUpdateAction = {});
    void UpdateAllStats();

    bool ValidateSpending(const Price& price);
    bool ValidateSpendingArenaEnergy(int amount);
    void ShowNotEnoughtDollars(int missingDollars);
    void ShowNotEnoughtDiamonds(int missingDiamonds);
    void ShowNotEnoughEmeralds(int priceDiamonds, Action onPayCallback, Action onCancelCallback,
                               bool isDontShowAgainEnabled);
    void ShowNotEnoughArenaEnergy(bool isFreeRefill);
    void ShowNotEnoughBeautyPageantEnergy();

private:
    void RequestPlayerData(const std::string& route, Action onDone);

    PIECE(HeaderBar, Header);
    PIECE(FooterBar, Footer);
    PIECE(Node, panelContainer);
    PIECE(Session, session);
};

} // namespace velmora
