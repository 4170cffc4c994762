/*
 * Decides whether a payment action runs at once, after a question, or not at all. PayOrTopUp picks
 * the top-up that fits the price, and SpendingPrompt puts its own gem questions in front of it.
 * Both first let through a currency that the tests leave out. The prompt's two flags switch off
 * its questions, and change when an accepted dialog runs the action made by PayAndRemember.
 */
#include "ui_kit/prices/SpendingPrompt.h"

#include <ranges>

#include "core/ports/ShellPort.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Templates.h"
#include "ui_kit/dialogs/DiamondsConfirmationPopupController.h"

namespace velmora {

namespace {

Node* DialogContainer() {
    Node* container = Ports::shell->PanelContainer();
    return container ? container : Scenes::Current().Root();
}

// By name, since the emeralds' panel belongs to the store. The dialog that was just answered is the topmost.
bool IsDontShowAgainTicked() {
    const std::vector<Node*> dialogs = DialogContainer()->Children();
    // Goes from the last child back, and the first dialog that has the toggle decides; without
    // one, the answer counts as not ticked.
    for (const Node* dialog : dialogs | std::views::reverse) {
        const Node* found = dialog->Find("toggleDontShowAgain");
        if (const Toggle* toggle = found ? found->Get<Toggle>() : nullptr) return toggle->IsOn();
    }
    return false;
}

} // namespace

bool IsTested(Tests tests, Resource currency) {
    // Each currency is one bit: Gems is 2 | 4 = 6, so it has no bit in common with Dollars, 1, and
    // a dollar price goes untested.
    const auto has = [tests](Tests one) { return (unsigned(tests) & unsigned(one)) != 0; };
    switch (currency) {
        case Resource::Dollars: return has(Tests::Dollars);
        case Resource::Emeralds:
        case Resource::BothGems: return has(Tests::Emeralds);
        case Resource::Diamonds: return has(Tests::Diamonds);
        default: return true;
    }
}

void PayOrTopUp(Price price, Tests tests, Action pay) {
    if (!IsTested(tests, price.currency)) {
        // The order matters: emeralds that diamonds can make up for get their offer before the
        // plain balance check, and the shell is asked only about resources that no earlier branch
        // settles.
        pay();
    } else if (const int diamonds = price.DiamondsForEmeralds(); diamonds > 0) {
        Ports::shell->ShowNotEnoughEmeralds(diamonds, std::move(pay));
    } else if (price.IsAffordable()) {
        pay();
    } else if (price.currency == Resource::Dollars) {
        Ports::shell->ShowNotEnoughtDollars(price.Missing());
    } else if (price.currency == Resource::Diamonds) {
        Ports::shell->ShowNotEnoughtDiamonds(price.Missing());
    } else if (Ports::shell->ValidateSpendingCurrency(price.CurrencyCode(), price.amount)) {
        pay();
    }
}

void SpendingPrompt::Pay(Price price, Tests tests, Action pay) {
    if (!IsTested(tests, price.currency)) {
        pay();
    } else if (price.DiamondsForEmeralds() > 0) {
        CompleteEmeralds(price.amount, std::move(pay));
    } else if (price.currency == Resource::Diamonds && price.IsAffordable()) {
        // Only an affordable diamond price is confirmed here; a shortfall goes on to PayOrTopUp,
        // which offers more diamonds instead of asking about a payment she cannot make.
        ConfirmDiamonds(price.amount, std::move(pay));
    } else {
        PayOrTopUp(price, tests, std::move(pay));
    }
}

void SpendingPrompt::ConfirmDiamonds(int amount, Action pay) {
    if (amount <= 0 || !shouldDiamondsConfirmationShow) return pay();
    using Dialog = DiamondsConfirmationPopupController;
    const Ref dialog = Templates::Create<Dialog>(Dialog::kTemplate, DialogContainer());
    dialog->ShowDiamondsConfirmation(
        amount, PayAndRemember(std::move(pay), &SpendingPrompt::shouldDiamondsConfirmationShow), {}, "Yes/No", true);
}

void SpendingPrompt::CompleteEmeralds(int amount, Action pay) {
    const int diamonds = Price{Resource::Emeralds, amount}.DiamondsForEmeralds();
    // Zero means no diamonds are needed, so there is nothing to ask.
    if (diamonds == 0 || !shouldEmeraldsConfirmationShow) return pay();
    Ports::shell->ShowNotEnoughEmeralds(
        diamonds, PayAndRemember(std::move(pay), &SpendingPrompt::shouldEmeraldsConfirmationShow), {}, true);
}

Action SpendingPrompt::PayAndRemember(Action pay, bool SpendingPrompt::* shouldShow) {
    return {this, [this, pay = std::move(pay), shouldShow] {
                // The tick is read before pay runs, since pay may itself open or close dialogs.
                // The member pointer says which question's flag to set, so diamonds and emeralds
                // are silenced separately.
                this->*shouldShow = !IsDontShowAgainTicked();
                pay();
            }};
}

} // namespace velmora
