/*
 * Drives the sheet that opens from the header for one counter at a time. A click opens, hides or
 * switches it: Open fills in the view and sends dragHeader in reverse, Hide sends it forward, and
 * OnClosed ends the closing. A switch is a closing with the next view waiting in viewAfterClosing,
 * which OnClosed then opens. isClosing stays set from Hide to OnClosed and decides how clicks and
 * finished cooldowns are taken.
 */
#include "shell/hud/GUIManagerExtendedHeader.h"

#include <array>

#include "core/ports/AdsPort.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "shell/GUIManager.h"

namespace velmora {
namespace {

/// In the order of `HeaderView`.
constexpr std::array kTitleTags{"Hud_Header_Info_Level", "Hud_Header_Info_Energy", "Hud_Header_Info_Dollars",
                                "Hud_Header_Info_Emeralds", "Hud_Header_Info_Diamonds"};

void ShowEnergyAmount(Label& amount, int energy, int maximum) {
    amount.SetText(fmt::format("{}/{}", energy, maximum));
}

void ShowEnergyOn(Label& amount, Slider& bar, BarEasing& easing, int energy, int maximum) {
    ShowEnergyAmount(amount, energy, maximum);
    // An energy of 5 out of 20 moves the bar to 0.25. At 12 of 10 the text says so, while the bar
    // stays full.
    easing.EvaluateUpdateSlider(bar, InverseLerp(0, maximum, energy));
}

} // namespace

REGISTER_COMPONENT(GUIManagerExtendedHeader);

void GUIManagerExtendedHeader::OnCreate() {
    dragHeader->onStart.Connect(this, &GUIManagerExtendedHeader::OnOpened);
    dragHeader->onEnd.Connect(this, &GUIManagerExtendedHeader::OnClosed);
    Ports::onAdReady.Connect(this, &GUIManagerExtendedHeader::UpdateHeaderOnAdReady);
    for (const auto& shortcut : {objWatchAd, objWatchAdPageant, objWatchAdSecondary}) {
        shortcut->onCooldownEnded.Connect(this, &GUIManagerExtendedHeader::OnCooldownEnded);
        shortcut->onDone.Connect(this, &GUIManagerExtendedHeader::Hide);
    }
    btnHide->onClick.Connect(this, &GUIManagerExtendedHeader::Hide);
    btnArenaShortcut->onClick.Connect(this, &GUIManagerExtendedHeader::OnArenaShortcutClick);
    btnPageantShortcut->onClick.Connect(this, &GUIManagerExtendedHeader::OnPageantShortcutClick);
    // Connects straight to the shell, so GUIManager::instance has to be set before this runs.
    btnEnergyBoosters->onClick.Connect(GUIManager::instance, &GUIManager::OnClickOpenEnergyPanel);
    btnBuyDollars->onClick.Connect(this, &GUIManagerExtendedHeader::OnBuyDollarsClick);
    btnBuyDiamonds->onClick.Connect(this, &GUIManagerExtendedHeader::OnBuyDiamondsClick);
}

void GUIManagerExtendedHeader::OnHeaderClick(HeaderView view) {
    if (!IsExtendedHeaderActive()) return Open(view);
    // A tap on the counter whose sheet is on its way up brings it down again, rather than being lost.
    view == currentResourceId && !isClosing ? Hide() : SwitchTo(view);
}

void GUIManagerExtendedHeader::Open(HeaderView view) {
    currentResourceId = view;
    objLevelHolder->SetActive(view == HeaderView::Level);
    objEnergyHolder->SetActive(view == HeaderView::Energy);
    objDollarsHolder->SetActive(view == HeaderView::Dollars);
    objEmeraldsHolder->SetActive(view == HeaderView::Emeralds);
    objDiamondsHolder->SetActive(view == HeaderView::Diamonds);
    // Relies on the order of HeaderView, where Level and Energy come before the three currencies.
    currencyOffers->SetActive(view >= HeaderView::Dollars);
    btnBuyDollars->SetActive(view == HeaderView::Dollars);
    btnBuyDiamonds->SetActive(view == HeaderView::Diamonds);
    Translation::SetTextByTag(txtTitle, kTitleTags.at(static_cast<size_t>(view)));
    ShowAmounts();
    ShowEnergy();
    ShowExperience();
    dragHeader->SetActive(true);
    // Has to follow the activation, as it returns early while the sheet isn't active.
    UpdateHeaderOnAdReady();
    dragHeader->GoReverse();
}

void GUIManagerExtendedHeader::Hide() {
    if (!IsExtendedHeaderActive()) return;
    isClosing = true;
    // Drops a waiting view, so a plain hide during a switch leaves the sheet closed.
    viewAfterClosing.reset();
    dragHeader->GoForward();
}

void GUIManagerExtendedHeader::SwitchTo(HeaderView view) {
    Hide();
    // Set after Hide, which clears it. From Energy to Dollars: Hide starts the closing, Dollars
    // waits here, and OnClosed passes it to Open.
    viewAfterClosing = view;
}

void GUIManagerExtendedHeader::OnOpened() {
    // Hide was called while the sheet was still opening, so it is sent back once it arrives.
    if (isClosing) dragHeader->GoForward();
}

void GUIManagerExtendedHeader::OnClosed() {
    isClosing = false;
    dragHeader->SetActive(false);
    if (const auto view = std::exchange(viewAfterClosing, {})) Open(*view);
}

void GUIManagerExtendedHeader::UpdateHeaderOnAdReady() {
    if (!IsExtendedHeaderActive()) return;
    // The currencies share one shortcut, Energy has two of its own, and Level offers no video.
    switch (currentResourceId) {
        case HeaderView::Level: return;
        case HeaderView::Dollars: return objWatchAd->Offer(AdRewardsType::dollars);
        case HeaderView::Emeralds: return objWatchAd->Offer(AdRewardsType::emeralds);
        case HeaderView::Diamonds: return objWatchAd->Offer(AdRewardsType::diamonds);
        case HeaderView::Energy:
            objWatchAdPageant->Offer(AdRewardsType::BeautyPageantEnergy);
            return objWatchAdSecondary->Offer(AdRewardsType::ArenaEnergy);
    }
}

void GUIManagerExtendedHeader::ShowAmounts() {
    txtDollarsExpanded->SetText(Utilities::FormatNumbers(PlayerData.dollars));
    txtEmeraldsExpanded->SetText(Utilities::FormatNumbers(PlayerData.emeralds));
    txtDiamondsExpanded->SetText(Utilities::FormatNumbers(PlayerData.diamonds));
}

void GUIManagerExtendedHeader::ShowEnergy() {
    // Each bar has its own easing, because an easing stops its running move when it gets a new
    // one; a shared one could leave the first bar short of its target.
    ShowEnergyOn(*txtArenaEnergyAmount, *sliderArenaEnergyBar, arenaBar, PlayerData.arenaEnergy,
                 PlayerData.maxArenaEnergy);
    ShowEnergyOn(*txtBeautyPageantEnergyAmount, *sliderBeautyPageantEnergyBar, pageantBar,
                 PlayerData.beauty_pageant_energy, PlayerData.beauty_pageant_max_energy);
}

void GUIManagerExtendedHeader::ShowEnergyAmounts() {
    ShowEnergyAmount(*txtArenaEnergyAmount, PlayerData.arenaEnergy, PlayerData.maxArenaEnergy);
    ShowEnergyAmount(*txtBeautyPageantEnergyAmount, PlayerData.beauty_pageant_energy,
                     PlayerData.beauty_pageant_max_energy);
}

void GUIManagerExtendedHeader::ShowExperience() {
    experienceBar.EvaluateUpdateSlider(*sliderLevelProgressExpanded, PlayerData.levelProgress / 100);
    // Names the next level, so at level 7 the text is given 8.
    Translation::SetText(txtNeededExperienceToLevelInfo,
                         Translate("hud_header_exp_needed", PlayerData.remainingExp, int64_t{PlayerData.level} + 1));
}

void GUIManagerExtendedHeader::OnCooldownEnded() {
    // Reopening the same view makes Open ask for the offer again. During a closing nothing is
    // done, so a waiting view isn't overwritten.
    if (!isClosing) SwitchTo(currentResourceId);
}

void GUIManagerExtendedHeader::OnBuyDollarsClick() {
    GUIManager::instance->OnVipShopClick(0, DealCategoryType::Dollars);
}

void GUIManagerExtendedHeader::OnBuyDiamondsClick() {
    GUIManager::instance->OnVipShopClick(0, DealCategoryType::Diamonds);
}

void GUIManagerExtendedHeader::GoToScene(const std::string& scene) {
    Hide();
    // When she is already in that scene, the sheet just closes and no transition starts.
    if (GUIManager::instance->currentScene != scene) GUIManager::instance->TransitionToNextScene(scene);
}

} // namespace velmora
