/*
 * Switches between the three tabs of the shop and loads a tab when it is entered. A request from
 * elsewhere arrives in Receive, which opens the panel and ends in SelectPanel, as a tap on a tab
 * does. The notification dots follow a shared flag, and are redrawn when the notification data or
 * the gifts have been updated.
 */
#include "store/vip_shop/VIPShop.h"

#include "core/state/StaticData.h"
#include "shell/GUIManager.h"
#include "store/free_gifts/GiftsController.h"
#include "store/vip_gifts/VipGiftsController.h"
#include "store/vip_shop/DealsController.h"

namespace velmora {

REGISTER_COMPONENT(VIPShop);

void VIPShop::OnCreate() {
    for (int index = 0; index < std::ssize(tabs); ++index)
        tabs[index]->onClick.Connect(this, [this, index] { SelectPanel(index); });
    GUIManager::instance->OnNotificationsDataUpdate.Connect(this, &VIPShop::UpdateNotifications);
    vipGiftsController->onGiftsLoaded.Connect(this, &VIPShop::UpdateNotifications);
}

void VIPShop::Receive(const VipShopRequest& request) {
    Open();
    // Set before the tab is selected, since selecting the deals tab is what uses it up, at once or
    // when the first answer comes.
    dealsController->selectedDealCategory = request.scrollToCategory;
    SelectPanel(request.type);
    UpdateNotifications();
}

void VIPShop::Close() {
    GUIManager& shell = *GUIManager::instance;
    shell.OnNotificationsDataUpdate.Disconnect(this);
    if (shell.currentScene == "Home") shell.GetNotificationsFlags();
    PanelController::Close();
}

void VIPShop::SelectPanel(int type) {
    // An index outside the tabs is ignored, and the current tab stays.
    if (type < DealsTabIndex || type > FreeTabIndex) return;
    // The tab that is already open isn't loaded again, but a new request may still want to scroll
    // its deals to another category.
    if (type == currentTabIndex) {
        if (type == DealsTabIndex) dealsController->ShowPendingCategory();
        return;
    }
    SelectTab(type);
    // The container has to be active before it is filled, because the controllers drop answers
    // that reach them while they are not live.
    SetActiveContainer();
    if (type == DealsTabIndex) dealsController->Populate();
    if (type == VipGiftsTabIndex) vipGiftsController->Populate();
    if (type == FreeTabIndex) freeController->RefreshAllGifts();
}

void VIPShop::SelectTab(int tabIndex) {
    currentTabIndex = tabIndex;
    for (int index = 0; index < std::ssize(tabs); ++index) tabs[index]->SetSelected(index == tabIndex);
    tabSelection->MoveTabSelection(tabs.at(tabIndex)->node);
}

void VIPShop::SetActiveContainer() {
    dealsController->SetActive(currentTabIndex == DealsTabIndex);
    vipGiftsController->SetActive(currentTabIndex == VipGiftsTabIndex);
    freeController->SetActive(currentTabIndex == FreeTabIndex);
}

void VIPShop::UpdateNotifications() {
    // The dot on the gifts tab and the other one share a flag, which the gifts controller
    // recomputes with each list of rewards it shows.
    goVipGiftsNotificationDot->SetActive(StaticData.hasUnclaimedVipGift);
    goVipGiftsTabNotificationDot->SetActive(StaticData.hasUnclaimedVipGift);
}

} // namespace velmora
