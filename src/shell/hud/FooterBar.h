#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/animators/Betweens.h"
#include "ui_kit/effects/repeating/PulseEffect.h"

namespace velmora {

/// The buttons along the bottom of the screen, their marks, and the menu that rises from behind them.
class FooterBar : public Component {
public:
    void OnToggleExtendFooterClick();
    void OpenExtendedFooter();
    void CloseExtendedFooter();
    /// Back closes the menu while it is open, as it lies over the scene and its panels; false when it was closed.
    bool CloseMenuOnBack();

    /// Shows the marks that follow from the player's level.
    void ShowUnlocks();
    void UpdateMenuBadges();
    void UpdatePaymentPromo();
    void SetChatCount(int count);
    int ChatCount() const { return chatCount; }
    /// As it was before anyone signed in.
    void SetHudToDefaultState();
    /// The tab that the guide calls her to, which alone looks lit while it does; none lets the others light again.
    void LightOnly(const Node* tab);

    PIECE(Button, FooterBtnHome);
    PIECE(Button, FooterBtnCity);
    PIECE(Button, FooterBtnVipShop);
    PIECE(Button, FooterBtnEvents);
    PIECE(Button, FooterBtnChat);
    PIECE(Button, FooterBtnPlayerConnections);
    // What the tutorial points at.
    PIECE(Node, rectHomeButton);
    PIECE(Node, rectCityButton);
    PIECE(Node, rectEventsButton);

    PIECE(PulseEffect, pulseBtnHome);
    PIECE(PulseEffect, pulseBtnCity);

    PIECE(Node, FooterGlowBtnHome);
    PIECE(Node, FooterGlowBtnCity);
    PIECE(Node, FooterGlowBtnVip);
    PIECE(Node, FooterGlowBtnEvents);
    PIECE(Node, objHomeNotification);
    PIECE(Node, objCityNotification);
    PIECE(Node, objVipNotification);
    PIECE(Node, objEventsNotification);
    PIECE(Node, FooterNewVipShop);
    PIECE(Node, FooterNewEvents);
    PIECE(Node, FooterNewChat);
    PIECE(Node, FooterSaleHat);

private:
    void OnCreate() override;
    void OnDisable() override;
    void ShowChatLock(bool isLocked);
    void ShowTabGlows();

    PIECE(Button, FooterBtnExpand);
    PIECE(Button, FooterBtnMessages);
    PIECE(Button, FooterBtnSettings);
    PIECE(Button, guidesButton);
    PIECE(Button, btnCloseMenu);
    PIECE(Node, FooterGlowBtnExpand);
    PIECE(Node, objExtendNotification);
    PIECE(Node, objMailCount);
    PIECE(Node, objChatCount);
    PIECE(Label, txtChatCount);
    PIECE(Node, FooterChatIcon);
    PIECE(Node, FooterLockChat);
    PIECE(Node, FooterPromoHat);
    PIECE(Node, FooterPromoRays);
    /// Dims the screen behind the menu, which is its child.
    PIECE(BetweenColor, FooterExpandedMenuColor);
    PIECE(BetweenPosition, FooterMainExpandPosition);
    PROPERTY(float, menuRise, 441);
    PROPERTY(float, menuRiseWithoutGuides, 330);
    int chatCount = 0;
    bool isMenuOpen = false;
    Ref<Node> calledTab;
};

} // namespace velmora
