/*
 * Runs the bottom bar: its buttons close the menu and pass the click to GUIManager, and its marks
 * follow from Badges and the shared state. Whether the menu is open is held twice, in isMenuOpen
 * and in the active state of FooterGlowBtnExpand; opening, closing and disabling set both.
 * ShowTabGlows has to run after a change of isMenuOpen or calledTab, since it derives the look of
 * the four tabs from them.
 */
#include "shell/hud/FooterBar.h"

#include "core/state/ServerData.h"
#include "core/state/StaticData.h"
#include "core/state/TutorialData.h"
#include "engine/ui/graphics/Group.h"
#include "shell/GUIManager.h"
#include "shell/hud/Badges.h"

namespace velmora {

REGISTER_COMPONENT(FooterBar);

void FooterBar::OnCreate() {
    // The targets are plain function pointers, so they can't capture anything; the shell is looked
    // up at the click and passed in.
    const auto leadsTo = [this](Button& button, void (*open)(GUIManager&)) {
        button.onClick.Connect(this, [this, open] {
            // The menu goes first, so that it doesn't stay open over what the click leads to.
            CloseExtendedFooter();
            open(*GUIManager::instance);
        });
    };
    leadsTo(*FooterBtnHome, [](GUIManager& shell) { shell.OnHomeClick(); });
    leadsTo(*FooterBtnCity, [](GUIManager& shell) { shell.OnCityClick(); });
    leadsTo(*FooterBtnVipShop, [](GUIManager& shell) { shell.OnVipShopClick(); });
    leadsTo(*FooterBtnEvents, [](GUIManager& shell) { shell.OnEventsClick(); });
    leadsTo(*FooterBtnChat, [](GUIManager& shell) { shell.OnChatClick(); });
    leadsTo(*FooterBtnMessages, [](GUIManager& shell) { shell.OnClickOpenMessages(); });
    leadsTo(*FooterBtnPlayerConnections, [](GUIManager& shell) { shell.OnPlayerConnectionsClick(); });
    leadsTo(*FooterBtnSettings, [](GUIManager& shell) { shell.OnSettingsClick(); });
    leadsTo(*guidesButton, [](GUIManager& shell) { shell.OnGuidesClick(); });
    FooterBtnExpand->onClick.Connect(this, &FooterBar::OnToggleExtendFooterClick);
    btnCloseMenu->onClick.Connect(this, &FooterBar::CloseExtendedFooter);
}

void FooterBar::OnDisable() {
    FooterGlowBtnExpand->SetActive(false);
    isMenuOpen = false;
    ShowTabGlows();
    // Snaps instead of playing back, so the bar returns with its menu shut and not halfway.
    FooterMainExpandPosition->SnapTo(false);
    FooterExpandedMenuColor->SnapTo(false);
    FooterExpandedMenuColor->SetActive(false);
}

void FooterBar::OnToggleExtendFooterClick() {
    GUIManager::instance->SetPerformance(Performance::High, 0.5f);
    FooterGlowBtnExpand->IsActive() ? CloseExtendedFooter() : OpenExtendedFooter();
}

void FooterBar::OpenExtendedFooter() {
    // For the version "bg" the guides button is hidden and the menu rises less, by default to 330
    // instead of 441.
    const bool hasGuides = ServerData.version != "bg";
    guidesButton->SetActive(hasGuides);
    FooterMainExpandPosition->To.y = hasGuides ? menuRise : menuRiseWithoutGuides;
    FooterGlowBtnExpand->SetActive(true);
    isMenuOpen = true;
    ShowTabGlows();
    // The dim takes the parent's height less the footer's: 1900 and 200 give 1700.
    FooterExpandedMenuColor->node->SetHeight(node->Parent()->Height() - node->Height());
    FooterExpandedMenuColor->PlayForward();
    FooterMainExpandPosition->PlayForward();
}

void FooterBar::CloseExtendedFooter() {
    FooterGlowBtnExpand->SetActive(false);
    isMenuOpen = false;
    ShowTabGlows();
    FooterMainExpandPosition->PlayReverse();
    FooterExpandedMenuColor->PlayReverse();
}

bool FooterBar::CloseMenuOnBack() {
    if (!isMenuOpen) return false;
    CloseExtendedFooter();
    return true;
}

// One tab alone looks lit. While the menu is open it is the tab in use, and while the guide calls her to a tab, that
// one: the place or the panel lit below steps back, still lit, and shows again once they let go of the footer.
void FooterBar::ShowTabGlows() {
    const std::pair<const Button*, Node*> tabs[] = {{FooterBtnHome.Get(), FooterGlowBtnHome.Get()},
                                                    {FooterBtnCity.Get(), FooterGlowBtnCity.Get()},
                                                    {FooterBtnVipShop.Get(), FooterGlowBtnVip.Get()},
                                                    {FooterBtnEvents.Get(), FooterGlowBtnEvents.Get()}};
    for (const auto& [tab, glow] : tabs) {
        // With the menu open all four are hidden. With it closed and the city tab called, only the
        // city glow can show.
        const bool isShown = !isMenuOpen && (!calledTab || calledTab.Get() == tab->node);
        // Works through alpha and leaves the active state alone, as that tells which tab is lit.
        Group& group = *glow->GetOrAdd<Group>();
        // The group may have just been added here, and it mustn't take taps meant for the button.
        group.SetCatchesTaps(false);
        if (group.Alpha() != (isShown ? 1 : 0)) group.SetAlpha(isShown ? 1 : 0);
    }
}

void FooterBar::LightOnly(const Node* tab) {
    if (calledTab.Get() == tab) return;
    // A node other than the four tabs hides all their glows. The const_cast only fits the type of
    // the Ref; the node is just compared.
    calledTab = const_cast<Node*>(tab);
    ShowTabGlows();
}

void FooterBar::ShowUnlocks() {
    // Only switches the mark on: this test covers a part of City, so a false says nothing about
    // the rest.
    if (Badges::UnvisitedCompetition()) objCityNotification->SetActive(true);
    objHomeNotification->SetActive(Badges::Home());
    FooterNewEvents->SetActive(Badges::NewEvents());
    FooterNewChat->SetActive(Badges::NewChat());
    ShowChatLock(!TutorialData.IsUnlocked("Chat"));
    UpdatePaymentPromo();
}

void FooterBar::ShowChatLock(bool isLocked) {
    FooterLockChat->SetActive(isLocked);
    FooterChatIcon->SetActive(!isLocked);
}

void FooterBar::UpdateMenuBadges() {
    if (TutorialData.isEnabled) return;
    objMailCount->SetActive(StaticData.hasNewMailMessages);
    objExtendNotification->SetActive(Badges::Menu(chatCount));
}

void FooterBar::UpdatePaymentPromo() {
    FooterPromoHat->SetActive(Badges::PaymentPromo());
    FooterPromoRays->SetActive(Badges::PaymentPromo());
}

void FooterBar::SetChatCount(int count) {
    // Stored first, because UpdateMenuBadges reads it at the end.
    chatCount = count;
    txtChatCount->SetText(std::to_string(count));
    objChatCount->SetActive(count != 0);
    UpdateMenuBadges();
}

void FooterBar::SetHudToDefaultState() {
    for (const auto& button : {FooterBtnVipShop, FooterBtnEvents, FooterBtnChat, FooterBtnPlayerConnections}) {
        button->SetInteractable(true);
    }
    for (const auto& mark : {FooterNewVipShop, FooterNewEvents, FooterNewChat, objHomeNotification, objCityNotification,
                             objVipNotification, objEventsNotification, objExtendNotification}) {
        mark->SetActive(false);
    }
    ShowChatLock(false);
    SetChatCount(0);
}

} // namespace velmora
