/*
 * Joins a PanelController to a receiver of VipShopRequest, so one object is both the panel and the
 * target of such requests; three fixed tab indices stand beside three content controllers.
 */
#pragma once

#include <cstdint>

#include "shell/panels/Receiver.h"
#include "ui_kit/panels/PanelController.h"
#include "ui_kit/tabs/CutoutTabSelection.h"
#include "ui_kit/tabs/RankingTab.h"

namespace velmora {

class DealsController;
class GiftsController;
class VipGiftsController;

/// The panel of deals, VIP gifts and free gifts. Each tab loads its content afresh whenever it is entered.
class VIPShop : public PanelController, public Receiver<VipShopRequest> {
public:
    static constexpr int8_t DealsTabIndex = 0;
    static constexpr int8_t VipGiftsTabIndex = 1;
    static constexpr int8_t FreeTabIndex = 2;

    void Receive(const VipShopRequest& request) override;
    void Close() override;

private:
    void OnCreate() override;
    void SelectPanel(int type);
    void SelectTab(int tabIndex);
    void SetActiveContainer();
    void UpdateNotifications();

    PIECES(RankingTab, tabs);
    PIECE(CutoutTabSelection, tabSelection);
    PIECE(DealsController, dealsController);
    PIECE(VipGiftsController, vipGiftsController);
    PIECE(GiftsController, freeController);
    PIECE(Node, goVipGiftsNotificationDot);
    PIECE(Node, goVipGiftsTabNotificationDot);
    // Starts at -1, which equals none of the tab indices 0 to 2, so even a first selection of tab
    // 0 differs from it.
    int currentTabIndex = -1;
};

} // namespace velmora
