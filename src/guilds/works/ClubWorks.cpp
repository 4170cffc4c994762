/*
 * Connects the club's hub with the panels for the treasury, the stats, the photo book and the
 * duels. OnStarted finds the hub and wires the hall's buttons, the menu and the hub's signals;
 * onPanelsBound later makes BindPanels hand the hub to every panel. From then on news arrives
 * through the hub's signals, and the handlers pass it on, in several cases only to a panel that is
 * showing.
 */
#include "guilds/works/ClubWorks.h"

#include "guilds/hub/GuildMenuController.h"
#include "guilds/hub/GuildsController.h"

namespace velmora {

REGISTER_COMPONENT(ClubWorks);

namespace {

bool IsShown(const PopupController& popup) {
    // A popup on its way out can still be active, so the second test keeps it from counting as
    // shown.
    return popup.node->IsActive() && !popup.HidingInProgress;
}

} // namespace

void ClubWorks::OnStarted() {
    hub = GuildsController::instance;
    // Without a hub nothing gets wired, and no handler below is ever connected.
    if (!hub) return;
    WirePlaces(*hub);
    WireMenu(*hub);
    hub->onPanelsBound.Connect(this, &ClubWorks::BindPanels);
    hub->onDuelStateRead.Connect(this, &ClubWorks::OnDuelStateRead);
    hub->onGuildStatsUpdated.Connect(this, &ClubWorks::OnStatsUpdated);
    hub->onMembersUpdated.Connect(this, &ClubWorks::OnMembersUpdated);
    hub->onShowProgress.Connect(this, [this](const Json& payload, bool isMyLady) {
        // The payload is taken in even while the photo book is closed; only the redraw waits for
        // it to show.
        photoBookController->UpdatePhotobookData(payload, isMyLady);
        if (photoBookController->IsShown())
            photoBookController->UpdateView(photoBookController->AreParticipantsShown());
    });
    hub->onCompletedDuel.Connect(this, [this](const Json& duel) { guildDuelController->ParseGuildDuelData(duel); });
    hub->onPreselectedDuel.Connect(this,
                                   [this](const std::string& id) { guildDuelController->GetPreselectedDuel(id); });
}

void ClubWorks::WirePlaces(GuildsController& scene) {
    // Gives null both for a place that the hall does not have and for a node without a Button, and
    // the caller then skips that place.
    const auto place = [&scene](std::string_view name) -> Button* {
        Node* found = scene.node->Find(name);
        return found ? found->Get<Button>() : nullptr;
    };
    if (Button* button = place("btnTreasury")) button->onClick.Connect(this, [this] { donationsController->Open(); });
    if (Button* button = place("btnStats")) button->onClick.Connect(this, [this] { skillsController->Open(false); });
    // Opens the same panel as the stats button, on its second tab.
    if (Button* button = place("btnTalents")) button->onClick.Connect(this, [this] { skillsController->Open(true); });
    if (Button* button = place("btnShop")) button->onClick.Connect(this, [this] { buyProductsController->Open(); });
    if (Button* button = place("btnPhotobook"))
        button->onClick.Connect(this, [this] { photoBookController->OnPhotobookClick(); });
}

void ClubWorks::WireMenu(GuildsController& scene) {
    GuildMenuController& menu = *scene.guildMenuController;
    menu.onAttackInfo.Connect(this, [this] { attackInfoController->Open(); });
    menu.onChallengeSearch.Connect(this, [this] { challengeGuildController->Open(); });
    menu.onDefenceInfo.Connect(this, [this] { defenceInfoController->Open(); });
    menu.onDuelReplay.Connect(this, [this] { guildDuelController->OpenDuelReplay(); });
    // Runs the other way: the search panel's attack is handed to the hub's menu. The hub is tested
    // at that moment, not just at wiring, because the reference may have emptied since.
    challengeGuildController->OnAttack.Connect(this, [this] {
        if (hub) hub->guildMenuController->OnAttack();
    });
}

void ClubWorks::BindPanels() {
    buyProductsController->BindData(hub, GuildsController::GuildPrices);
    donationsController->BindData(hub);
    skillsController->BindData(hub);
    photoBookController->BindData(hub);
    attackInfoController->BindData(hub);
    defenceInfoController->BindData(hub);
    challengeGuildController->BindData(hub);
    guildDuelController->BindData(hub);
}

// The attack and defence panels are bound again only when the read carries their part; the search
// panel is bound again on each read.
void ClubWorks::OnDuelStateRead(const DuelStateRead& read) {
    if (!hub) return;
    if (read.hasAttack) attackInfoController->BindData(hub);
    if (read.hasDefence) defenceInfoController->BindData(hub);
    challengeGuildController->BindData(hub);
}

// While an improvement is under way the stats panel is passed over: a successful answer asks for
// the stats anyway, and a request from here would only double it.
void ClubWorks::OnStatsUpdated() {
    // Only the first panel that shows follows the club's new numbers, as only one can show.
    if (IsShown(*skillsController->popupController) && !skillsController->isImproveButtonClicked)
        skillsController->GetStatsPriceInfo();
    else if (IsShown(*donationsController->popupController))
        donationsController->Refresh();
    else if (IsShown(*buyProductsController->popupController))
        buyProductsController->Refresh();
}

void ClubWorks::OnMembersUpdated() {
    if (photoBookController->IsShown()) photoBookController->UpdateView(photoBookController->AreParticipantsShown());
    // Cleared for a closed panel too, and ahead of Refresh, so that the loaded mark from before
    // the member change does not survive it.
    attackInfoController->isViewLoaded = false;
    if (IsShown(*attackInfoController->popupController)) attackInfoController->Refresh();
}

} // namespace velmora
