#pragma once

#include <optional>
#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "shell/hud/AdShortcut.h"
#include "shell/hud/BarEasing.h"
#include "ui_kit/gestures/Draggable.h"

namespace velmora {

/// What the pull-down header shows in detail.
enum class HeaderView { Level, Energy, Dollars, Emeralds, Diamonds };

/// The sheet that slides down from a counter of the header, with the ways to get more of it.
class GUIManagerExtendedHeader : public Component {
public:
    /// Opens on that view, by way of closing if another is shown. A tap on the shown one closes it.
    void OnHeaderClick(HeaderView view);
    void Hide();
    bool IsExtendedHeaderActive() const { return dragHeader->IsActive(); }

    // Each takes over what `PlayerData` holds.
    void ShowAmounts();
    void ShowEnergy();
    /// Only the texts, "12/30", without moving the bars.
    void ShowEnergyAmounts();
    void ShowExperience();

private:
    void OnCreate() override;
    void Open(HeaderView view);
    void SwitchTo(HeaderView view);
    void OnOpened();
    void OnClosed();
    void UpdateHeaderOnAdReady();
    void OnCooldownEnded();
    void OnArenaShortcutClick() { GoToScene("Arena"); }
    void OnPageantShortcutClick() { GoToScene("BeautyPageant"); }
    void OnBuyDollarsClick();
    void OnBuyDiamondsClick();
    void GoToScene(const std::string& scene);

    PIECE(Draggable, dragHeader);
    PIECE(Label, txtTitle);
    PIECE(Node, objLevelHolder);
    PIECE(Node, objEnergyHolder);
    PIECE(Node, objDollarsHolder);
    PIECE(Node, objEmeraldsHolder);
    PIECE(Node, objDiamondsHolder);
    PIECE(Label, txtDollarsExpanded);
    PIECE(Label, txtEmeraldsExpanded);
    PIECE(Label, txtDiamondsExpanded);
    PIECE(Slider, sliderLevelProgressExpanded);
    PIECE(Label, txtNeededExperienceToLevelInfo);
    PIECE(Label, txtArenaEnergyAmount);
    PIECE(Slider, sliderArenaEnergyBar);
    PIECE(Label, txtBeautyPageantEnergyAmount);
    PIECE(Slider, sliderBeautyPageantEnergyBar);
    PIECE(Node, currencyOffers);
    PIECE(AdShortcut, objWatchAd);
    PIECE(AdShortcut, objWatchAdPageant);
    PIECE(AdShortcut, objWatchAdSecondary);
    PIECE(Button, btnArenaShortcut);
    PIECE(Button, btnPageantShortcut);
    PIECE(Button, btnEnergyBoosters);
    PIECE(Button, btnBuyDollars);
    PIECE(Button, btnBuyDiamonds);
    PIECE(Button, btnHide);
    HeaderView currentResourceId = HeaderView::Level;
    std::optional<HeaderView> viewAfterClosing;
    /// The sheet cannot turn back half-way, so a wish to close waits until it is open.
    bool isClosing = false;
    BarEasing experienceBar;
    BarEasing arenaBar;
    BarEasing pageantBar;
};

} // namespace velmora
