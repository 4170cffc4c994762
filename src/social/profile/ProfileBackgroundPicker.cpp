/*
 * Shows the saved background of a profile and lets its owner preview, slide, buy and save another.
 * Opening asks for the list, a tapped thumbnail goes through SelectBackground as a preview, and
 * the apply or buy button leads to SetBackground, which saves an unlocked picture and has a locked
 * one paid for first. chosenBackground, currentBackgroundTexture and
 * chosenBackgroundScrollPosition describe the state that cancelling returns to, while
 * currentBackground is the item being previewed. Taps are ignored while the popup's loading
 * overlay shows.
 */
#include "social/profile/ProfileBackgroundPicker.h"

#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "shell/GUIManager.h"
#include "social/profile/ProfileAnswer.h"
#include "social/profile/ProfileCompanionViews.h"
#include "social/profile/ProfilePopupController.h"
#include "ui_kit/prices/SpendingPrompt.h"

namespace velmora {

REGISTER_COMPONENT(ProfileBackgroundPicker);

void ProfileBackgroundPicker::OnCreate() {
    backgroundsScroller.Initiate(backgroundsList);
    backgroundsScroller.currentScrollType = CameraRecycledList::Backgrounds;
    // The click names an item, not a cell, so the active cell that holds this item now has to be
    // looked up before it can be marked.
    backgroundsScroller.onClick.Connect(this, [this](const CameraItemPtr& item) {
        if (IsLoading()) return;
        for (CameraItemCellView* cell : backgroundsList->node->GetAllInChildren<CameraItemCellView>()) {
            if (cell->data == item && cell->active) return SelectThumbBackground(*cell);
        }
    });
    scrollRectBackground->onValueChanged.Connect(this, [this](Vec2) { OnBackgroundScrollerValueChanged(); });
    // Sliding stays off until a background is being previewed; CloseEditing turns it off again.
    scrollRectBackground->SetEnabled(false);
    // Apply and buy share one handler: whether the item is saved or bought follows from its
    // unlocked flag, not from the button.
    btnApply->onClick.Connect(this, &ProfileBackgroundPicker::OnBackgroundApplyChangesPressed);
    btnBuy->onClick.Connect(this, &ProfileBackgroundPicker::OnBackgroundApplyChangesPressed);
    btnCancel->onClick.Connect(this, &ProfileBackgroundPicker::OnBackgroundCancelChangesPressed);
}

bool ProfileBackgroundPicker::IsLoading() const {
    // Without a popup nothing counts as loading, and SetLoading does nothing.
    return popup && popup->IsLoadingShown();
}

void ProfileBackgroundPicker::SetLoading(bool shown) {
    if (popup) popup->ShowLoadingOverlay(shown);
}

// The saved background

void ProfileBackgroundPicker::ShowSaved(const Json& background) {
    // "0" stands for no background throughout this class.
    chosenBackground = background.Has("background_id") ? background["background_id"].Text() : "0";
    const bool hasPosition = background.Has("horizontal_position");
    // Without a saved position the view's present one is used, and the position that cancelling
    // returns to is left alone.
    const float position = hasPosition ? background.TryGetFloat("horizontal_position")
                                       : scrollRectBackground->HorizontalNormalizedPosition();
    StartRoutine(PlaceSaved(position));
    goBackgroundContainer->SetActive(false);
    // Stays false until the saved picture arrives, so cancelling on a profile without one hides
    // the container again.
    isBackgroundSet = false;
    if (chosenBackground != "0") {
        // The id travels with the request. On arrival it is compared with chosenBackground, which
        // by then may belong to another profile.
        const std::string id = chosenBackground;
        // A picture lost on the way arrives blank, so that the loading overlay goes.
        WebCom::instance->TextureRequest(
            this, background["url"].Text(),
            [this, id](const SpritePtr& picture) { OnBackgroundTextureDone(picture, true, id); },
            {.blankOnTimeout = true});
        SetLoading(true);
    }
    if (hasPosition) chosenBackgroundScrollPosition = position;
}

Routine ProfileBackgroundPicker::PlaceSaved(float position) {
    co_await NextFrame();
    scrollRectBackground->SetHorizontalNormalizedPosition(position);
}

// Takes both saved pictures and previews. Both are shown and end the loading overlay, but only a
// saved one becomes the picture that cancelling brings back.
void ProfileBackgroundPicker::OnBackgroundTextureDone(const SpritePtr& picture, bool isSaved,
                                                      const std::string& savedId) {
    // The saved background of a lady who is no longer shown.
    if (isSaved && savedId != chosenBackground) return;
    rawImageBackground->SetSprite(picture);
    // As tall as the tab, and as wide as the picture then is, so that she can slide it.
    const Vec2 size = picture ? picture->Size() : Vec2{};
    const float height = scrollRectBackground->node->Height();
    // In a view 600 high, a picture of 1200 by 800 becomes 900 wide, or as wide as the view if
    // that is more. The test keeps a missing or zero-height picture out of the division.
    if (size.y > 0)
        rawImageBackground->node->SetWidth(std::max(scrollRectBackground->node->Width(), height * size.x / size.y));
    SetLoading(false);
    goBackgroundContainer->SetActive(true);
    // A preview ends here, leaving the last saved picture untouched.
    if (!isSaved) return;
    currentBackgroundTexture = picture;
    isBackgroundSet = true;
}

void ProfileBackgroundPicker::DestroyBackgroundTexture() {
    rawImageBackground->SetSprite(nullptr);
    currentBackgroundTexture = nullptr;
}

// Opening and closing

void ProfileBackgroundPicker::OnBackgroundButtonPressed() {
    if (IsLoading()) return;
    // The same button closes the list again. isListShown turns true when the list's answer has
    // been handled, not when the button is pressed.
    if (isListShown) return OnBackgroundCancelChangesPressed();
    OnBackgroundOpenPressed();
}

void ProfileBackgroundPicker::OnBackgroundOpenPressed() {
    // Set before UpdateScrollerArrows, which hides both arrows while it is false.
    isBackgroundViewOpened = true;
    popup->companionViews->goChangeBgBtn->SetActive(false);
    popup->companionViews->profileViewSwitcher->SetActive(false);
    UpdateScrollerArrows();
    WebCom::instance->Request(this, "backgrounds/get", {}, &ProfileBackgroundPicker::OnGetBackgroundsRequestDone,
                              popup->CountedLoading());
    // Every opening counts as not yet slid, so the first slide can bring up the buy panel again.
    isBackgroundPositionChanged = false;
}

void ProfileBackgroundPicker::OnBackgroundCancelChangesPressed() {
    if (IsLoading()) return;
    // Undoes the preview: the saved picture and its position return, or the container is hidden if
    // none was set.
    if (currentBackgroundTexture) rawImageBackground->SetSprite(currentBackgroundTexture);
    if (!isBackgroundSet) goBackgroundContainer->SetActive(false);
    CloseEditing();
    scrollRectBackground->SetHorizontalNormalizedPosition(chosenBackgroundScrollPosition);
    tweenBuyPanel->PlayReverse();
    HideList();
}

void ProfileBackgroundPicker::HideList() {
    // Cleared before the slide starts, because ReleaseThumbnails reads it when the slide finishes.
    isListShown = false;
    // Each opening asks for the list anew, so its thumbnails need not outlast its slide out: held, they were some
    // 2.5 MB of the graphics driver's for as long as the profile showed.
    tweenBackgroundsScroller->OnFinish.ConnectOnce(this, &ProfileBackgroundPicker::ReleaseThumbnails);
    tweenBackgroundsScroller->PlayReverse();
}

void ProfileBackgroundPicker::ReleaseThumbnails() {
    // The list may have been opened again before the slide out ended, and its thumbnails are then
    // in use.
    if (isListShown) return;
    for (const CameraItemPtr& item : backgroundsData) item->thumbCache.clear();
    for (CameraItemCellView* cell : backgroundsList->node->GetAllInChildren<CameraItemCellView>(Search::All)) {
        cell->ReleaseThumb();
    }
}

void ProfileBackgroundPicker::CloseEditing() {
    isBackgroundViewOpened = false;
    popup->companionViews->goChangeBgBtn->SetActive(true);
    popup->companionViews->profileViewSwitcher->SetActive(true);
    goContainerEditBackground->SetActive(false);
    scrollRectBackground->SetEnabled(false);
    UpdateScrollerArrows();
}

void ProfileBackgroundPicker::OnGetBackgroundsRequestDone(const Json& answer) {
    // Anything but a list, such as an error object, leaves the old data in place and the list
    // closed.
    if (!answer.IsList()) return;
    backgroundsData.clear();
    // Forgotten along with the old items; the loop sets it again if the saved background is in the
    // new list.
    backgroundsScroller.selectedItemBackground = nullptr;
    for (const Json& entry : answer.Items()) {
        backgroundsData.push_back(CameraItemData::ParseBackground(entry));
        const CameraItemPtr& item = backgroundsData.back();
        // The saved background is selected straight away, so its editing controls are there before
        // a thumbnail is tapped.
        if (chosenBackground != "0" && item->id == chosenBackground) {
            backgroundsScroller.selectedItemBackground = item;
            SelectBackground(item);
        }
    }
    // Sorting moves pointers, not the items, so the selection made in the loop still refers to the
    // right one. It comes before the copy, so the scroller gets the sorted order.
    SortBackgrounds(backgroundsData);
    backgroundsScroller.data = backgroundsData;
    backgroundsScroller.ReloadData();
    tweenBackgroundsScroller->PlayForward();
    isListShown = true;
}

// Choosing

void ProfileBackgroundPicker::SelectThumbBackground(CameraItemCellView& cell) {
    if (IsLoading()) return;
    // Unmarked before the new cell is marked, so tapping the same cell twice leaves it selected.
    if (backgroundsScroller.previousSelection) backgroundsScroller.previousSelection->DeSelect();
    cell.Select();
    backgroundsScroller.previousSelection = &cell;
    backgroundsScroller.selectedItemBackground = cell.data;
    SelectBackground(cell.data);
}

void ProfileBackgroundPicker::SelectBackground(const CameraItemPtr& item) {
    currentBackground = item;
    WebCom::instance->TextureRequest(this, item->imageUrl,
                                     [this](const SpritePtr& picture) { OnBackgroundTextureDone(picture, false, {}); },
                                     {.blankOnTimeout = true});
    SetLoading(true);
    goContainerEditBackground->SetActive(true);
    scrollRectBackground->SetEnabled(true);
    // The saved background at its saved place leaves nothing to apply, so the panel slides away.
    // Once it has been slid, the same item gets the panel.
    if (item->id == chosenBackground && !isBackgroundPositionChanged) {
        tweenBuyPanel->PlayReverse();
        return;
    }
    tweenBuyPanel->SetActive(true);
    tweenBuyPanel->PlayForward();
    ShowBuyButtons(item);
}

void ProfileBackgroundPicker::HideBuyButtons() {
    goBuyWithDollars->SetActive(false);
    goBuyWithEmeralds->SetActive(false);
    goBuyWithDiamonds->SetActive(false);
}

void ProfileBackgroundPicker::ShowBuyButtons(const CameraItemPtr& item) {
    imgBillBackground->SetActive(!item->unlocked);
    // Clears the price of the item chosen before. One of the three is shown again below, and none
    // for an unlocked item or another currency.
    HideBuyButtons();
    btnApply->SetActive(item->unlocked);
    btnBuy->SetActive(!item->unlocked);
    if (item->unlocked) return;
    const std::string price = Utilities::FormatNumbers(item->price, true, false);
    switch (item->currencyType) {
        case Resource::Diamonds:
            goBuyWithDiamonds->SetActive(true);
            txtBuyWithDiamondsPrice->SetText(price);
            break;
        case Resource::Emeralds:
            goBuyWithEmeralds->SetActive(true);
            txtBuyWithEmeraldsPricce->SetText(price);
            break;
        case Resource::Dollars:
            goBuyWithDollars->SetActive(true);
            txtBuyWithDollarsPrice->SetText(price);
            break;
        default: break;
    }
}

void ProfileBackgroundPicker::OnBackgroundScrollerValueChanged() {
    UpdateScrollerArrows();
    // Only her own sliding counts, not a picture that arrives and moves the view.
    const bool isSliding = scrollRectBackground->IsDragging() || scrollRectBackground->Velocity() != Vec2{};
    // Acts on the first slide of an opening only; the flag set below keeps later scroll events
    // from replaying the panel.
    if (!isSliding || !isBackgroundViewOpened || isBackgroundPositionChanged || !currentBackground) return;
    tweenBuyPanel->SetActive(true);
    tweenBuyPanel->PlayForward();
    // The saved background skipped ShowBuyButtons when it was selected, so its apply button is set
    // up here. A locked one already shows its price.
    if (currentBackground->unlocked) ShowBuyButtons(currentBackground);
    isBackgroundPositionChanged = true;
}

void ProfileBackgroundPicker::UpdateScrollerArrows() {
    const float position = scrollRectBackground->HorizontalNormalizedPosition();
    // An arrow shows only during editing, and only while the view stands on the inner side of that
    // arrow's limit.
    goLeftArrow->SetActive(isBackgroundViewOpened && position >= LeftScrollerArrowLimit);
    goRightArrow->SetActive(isBackgroundViewOpened && position <= RightScrollerArrowLimit);
}

// Applying

void ProfileBackgroundPicker::OnBackgroundApplyChangesPressed() {
    if (IsLoading()) return;
    // Closing stops the sliding but leaves the view where it is, so SetBackgroundRequest still
    // reads the position she chose.
    CloseEditing();
    SetBackground();
}

void ProfileBackgroundPicker::SetBackground() {
    if (!currentBackground) return;
    const CameraItemData& item = *currentBackground;
    // The order matters: an owned picture is saved with no level or price check, and the level is
    // checked before any payment.
    if (item.unlocked) return SetBackgroundRequest(currentBackground);
    // What she cannot have yet at her level is not offered a top-up, as in the camera.
    if (PlayerData.level < item.minLevel)
        return GUIManager::instance->ShowErrorPopup(Translate("global_need_level", item.minLevel));
    // The item is captured as it is now, so a payment that ends later unlocks the one she agreed
    // to even if the preview has changed.
    PayOrTopUp({item.currencyType, item.price}, Tests::EveryCurrency,
               {this, [this, chosen = currentBackground] { UnlockBackgroundRequest(chosen); }});
}

void ProfileBackgroundPicker::SetBackgroundRequest(const CameraItemPtr& item) {
    // Rounded before it is kept, so that cancelling later returns to the place that was sent:
    // 0.337 is kept and sent as 0.34.
    const float position = RoundedBackgroundPosition(scrollRectBackground->HorizontalNormalizedPosition());
    chosenBackgroundScrollPosition = position;
    // The picture that she saved is the one shown now: by the answer she may be previewing another.
    WebCom::instance->Request(
        this, "backgrounds/set", {{"id", item->id}, {"horizontal_position", BackgroundPositionText(position)}},
        [this, id = item->id, picture = rawImageBackground->GetSprite(), ladyId = popup->LadyId](const Json& answer) {
            OnSetBackgroundRequestDone(answer, id, picture, ladyId);
        });
}

void ProfileBackgroundPicker::OnSetBackgroundRequestDone(const Json& answer, const std::string& id,
                                                         const SpritePtr& picture, const std::string& ladyId) {
    // An answer without a status changes nothing, and the list stays open.
    if (!answer.Has("status")) return;
    if (!IsAccepted(answer)) return ShowMessage(answer);
    // Saved all the same, but another lady stands here now.
    if (popup->LadyId != ladyId) return;
    chosenBackground = id;
    tweenBuyPanel->PlayReverse();
    HideList();
    if (picture) {
        currentBackgroundTexture = picture;
        // Her first background stays when she next cancels or changes tab.
        isBackgroundSet = true;
    }
}

// Unlocking does not save the background: "backgrounds/set" is sent when she applies it. The
// balances are refreshed because the purchase has spent some.
void ProfileBackgroundPicker::UnlockBackgroundRequest(const CameraItemPtr& item) {
    WebCom::instance->Request(this, "backgrounds/unlock", {{"id", item->id}},
                              [this, id = item->id](const Json& answer) { OnBuyBackgroundRequestDone(answer, id); },
                              {.refreshesBalances = true});
}

void ProfileBackgroundPicker::OnBuyBackgroundRequestDone(const Json& answer, const std::string& id) {
    if (!answer.Has("status")) return;
    if (!IsAccepted(answer)) return ShowMessage(answer);
    // The answer is of the background that was bought, whichever she has chosen since.
    // The list and the chosen one share the item.
    for (const CameraItemPtr& item : backgroundsData) {
        if (item->id == id) item->unlocked = true;
    }
    // Swaps buy for apply only if the bought item is still the preview. Its unlocked flag has just
    // been set through the shared item, so the next press takes the saving path in SetBackground.
    if (currentBackground && currentBackground->id == id) {
        imgBillBackground->SetActive(false);
        HideBuyButtons();
        btnBuy->SetActive(false);
        btnApply->SetActive(true);
    }
    // The cell marked last may hold a different item by now, so its id is checked before its price
    // and lock are hidden.
    if (backgroundsScroller.previousSelection && backgroundsScroller.previousSelection->data->id == id) {
        CameraItemCellView& cell = *backgroundsScroller.previousSelection;
        for (Node* price : {&*cell.priceDollars, &*cell.priceDiamonstEmeralds, &*cell.lockedLevel})
            price->SetActive(false);
    }
    backgroundsScroller.ReloadFromCurrentPosition();
}

} // namespace velmora
