/*
 * Holds the state and handlers for viewing, choosing, sliding, buying and saving a profile
 * background. Saved backgrounds enter through ShowSaved, while the list the player picks from
 * arrives as a separate answer in OnGetBackgroundsRequestDone. Setting and buying are separate
 * requests with separate answer handlers. The chosen id and slide position are public, so code
 * outside the class can read or change them between a press and its answer.
 */
#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/scroll/ScrollView.h"
#include "social/gallery/camera/CameraRecycledList.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

// Declared without its header because only a Ref to it is held here. Code that calls through popup
// needs the full ProfilePopupController header.
class ProfilePopupController;

/// The wide picture behind her on the profile tab, slid where she saved it. On her own profile she picks another
/// from a list, previews and slides it, buys it when it is for sale, and saves it.
class ProfileBackgroundPicker : public Component {
public:
    // The two limits lie symmetrically, each 0.03 from its end of a 0 to 1 range, which leaves
    // 0.94 between them. Change them together to keep the two sides alike.
    static constexpr float LeftScrollerArrowLimit = 0.03f;
    static constexpr float RightScrollerArrowLimit = 0.97f;

    /// The background of a profile answer.
    void ShowSaved(const Json& background);
    /// Forgets the pictures of the lady shown before.
    void DestroyBackgroundTexture();
    void OnBackgroundButtonPressed();
    void OnBackgroundCancelChangesPressed();
    void OnBackgroundApplyChangesPressed();
    void SelectThumbBackground(CameraItemCellView& cell);
    bool IsBackgroundViewOpened() const { return isBackgroundViewOpened; }
    // Only deactivates the panel. The chosen id and scroll position stay as they were, so hiding
    // the panel does not undo a choice.
    void HideBuyPanel() { tweenBuyPanel->SetActive(false); }

    Ref<ProfilePopupController> popup;
    std::vector<CameraItemPtr> backgroundsData;
    CameraItemPtr currentBackground;
    // Starts as the text "0", not as an empty string, so empty() cannot tell whether a background
    // was chosen.
    std::string chosenBackground = "0";
    float chosenBackgroundScrollPosition = 0;
    bool isBackgroundSet = false;

private:
    void OnCreate() override;
    // The position is taken by value, so the routine does not depend on the caller's variable
    // staying alive.
    Routine PlaceSaved(float position);
    void OnBackgroundTextureDone(const SpritePtr& picture, bool isSaved, const std::string& savedId);
    void OnBackgroundOpenPressed();
    void OnGetBackgroundsRequestDone(const Json& answer);
    void SelectBackground(const CameraItemPtr& item);
    void OnBackgroundScrollerValueChanged();
    void UpdateScrollerArrows();
    void ShowBuyButtons(const CameraItemPtr& item);
    void HideBuyButtons();
    void CloseEditing();
    void HideList();
    void ReleaseThumbnails();
    void SetBackground();
    void SetBackgroundRequest(const CameraItemPtr& item);
    void UnlockBackgroundRequest(const CameraItemPtr& item);
    // The id, picture and lady's id come in as arguments, because members such as
    // currentBackground may have changed by the time the answer arrives.
    void OnSetBackgroundRequestDone(const Json& answer, const std::string& id, const SpritePtr& picture,
                                    const std::string& ladyId);
    void OnBuyBackgroundRequestDone(const Json& answer, const std::string& id);
    bool IsLoading() const;
    void SetLoading(bool shown);

    PIECE(Image, rawImageBackground);
    PIECE(Node, goBackgroundContainer);
    PIECE(ScrollView, scrollRectBackground);
    PIECE(Node, goLeftArrow);
    PIECE(Node, goRightArrow);
    PIECE(ListView, backgroundsList);
    PIECE(BetweenPosition, tweenBackgroundsScroller);
    PIECE(BetweenPosition, tweenBuyPanel);
    PIECE(Node, imgBillBackground);
    PIECE(Node, goBuyWithDollars);
    PIECE(Node, goBuyWithEmeralds);
    PIECE(Node, goBuyWithDiamonds);
    PIECE(Label, txtBuyWithDollarsPrice);
    PIECE(Label, txtBuyWithEmeraldsPricce);
    PIECE(Label, txtBuyWithDiamondsPrice);
    PIECE(Node, goContainerEditBackground);
    PIECE(Button, btnApply);
    PIECE(Button, btnCancel);
    PIECE(Button, btnBuy);
    CameraRecycledList backgroundsScroller;
    SpritePtr currentBackgroundTexture;
    bool isBackgroundViewOpened = false;
    bool isBackgroundPositionChanged = false;
    bool isListShown = false;
};

} // namespace velmora
