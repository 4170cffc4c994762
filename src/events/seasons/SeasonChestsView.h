#pragma once

#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/ContentFitter.h"
#include "engine/ui/scroll/ScrollView.h"
#include "events/seasons/FashionSeasonsController.h"
#include "events/seasons/chests/FashionSeasonsChestRow.h"
#include "ui_kit/animators/Betweens.h"
#include "ui_kit/gestures/CellSnapper.h"
#include "ui_kit/gestures/Draggable.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

/// The season's tab: its ladder of chests with the keys that reach them, the pass, the keys for sale, and the chests
/// of the past season that are still to claim.
class SeasonChestsView : public Component {
public:
    /// Asks for the current season, whose answer then asks for the past one.
    void RequestSeason();
    void SetSeasonsKeysAmount(float amount);
    void SetNextChestRequirements(const Json& requirements);
    void RestartSeasonChestsAnimations();
    void OnClickSeasonChest(FashionSeasonsChestView& chest);
    void OnClaimSeasonChest(FashionSeasonsChestView& chest);
    void OpenBuyPremiumPopup();
    void OnBuyPremium();
    void OnBuyKeys();
    void OnSmallSliderKeyPress(Node* target);
    void OnClickBonusChestInfo(Node* target);
    void OnHelpPopupCellSnap();
    /// Sets the pass's column to half the width of its parent.
    void FitPremiumColumn();
    /// Makes the ladder's rows, hidden and with their art, in what the frames leave while the panel shows and the
    /// season's answer is awaited, so that the answer's frame only fills them in. Run by the panel, which is active
    /// while this tab is hidden.
    Routine MakeRowsAhead();

    bool isSeasonViewLoaded = false;
    int currentMaxLevels = 0;
    int pastMaxLevels = 0;
    std::vector<Ref<FashionSeasonsChestRow>> currentSeasonChestRows;
    std::vector<Ref<FashionSeasonsChestRow>> pastSeasonChestRows;
    Ref<FashionSeasonsChestRow> bonusChestRow;
    std::vector<float> seasonSliderGoals;
    float chestRowHeight = 0;
    float bonusChestRowHeight = 0;
    int getKeysPrice = 0;
    bool isBuyPremiumPopupSet = false;

private:
    void OnCreate() override;
    void OnDestroy() override;
    FashionSeasonsController& Panel() const { return *FashionSeasonsController::instance; }
    void OnSeasonData(const Json& answer, bool isPrevious);
    void ShowCurrentSeason(const Json& answer);
    void ShowPastSeason(const Json& answer);
    void PopulateSeasonChests(const Json& chests, bool isPast);
    FashionSeasonsChestRow& AddRow(const Json& free, const Json& premium, int index, bool isPast);
    /// The current season's row of that index: the one made ahead, if there is one, or a new one.
    FashionSeasonsChestRow& NewRow(int index, bool isPast);
    bool IsMakingRowsAhead() const;
    void MakeRowAheadStep();
    void DropRowsAhead();
    void ClearRows(std::vector<Ref<FashionSeasonsChestRow>>& rows);
    int GetNextLevel() const;
    void ManageCurrentSeasonSliders();
    void ManageSeasonBigSlider(bool isPastSeason, int maxLevels);
    void SetGetKeysButtonPos();
    void ShowSmallSliderChests(int rowIndex);
    void OnClaimSeasonChestDone(const Json& answer, Ref<FashionSeasonsChestView> chest);
    void SendBuyKeys();
    void OnBuyKeysDone(const Json& answer);
    void OnPremiumUnlocked();
    Routine AdjustScroll(bool isPast);
    Routine StartChestAnimationsWave();
    static void AnimateSlider(BetweenSlider& slider, float value);

    PIECE(Node, chestsView);
    PIECE(Timer, seasonTimer);
    PIECE(Button, btnBuyPremium);
    PIECE(BetweenSlider, smallSlider);
    PIECE(Label, txtSmallSliderKeys);
    PIECE(Button, btnSmallSliderKey);
    PIECES(Image, imgNextFreeChest);
    PIECES(Image, imgNextPremiumChest);
    PIECES(Node, goNextFreeMystery);
    PIECES(Node, goNextPremiumMystery);
    PIECE(BetweenSlider, bigSlider);
    PIECE(ScrollView, currentScroll);
    PIECE(Node, currentContent);
    PIECE(Button, btnGetKeys);
    PIECE(Label, txtGetKeysPrice);
    PIECE(BetweenSize, getKeysSize);
    PIECE(ContentFitter, getKeysFitter);
    PIECE(Node, pastPanel);
    PIECE(Label, txtPastCount);
    PIECE(BetweenSlider, pastBigSlider);
    PIECE(ScrollView, pastScroll);
    PIECE(Node, pastContent);
    PIECE(Draggable, pastDraggable);
    PIECE(Button, btnPastHeader);
    PIECE(Node, premiumColumnBackground);
    PIECE(PopupController, helpPopup);
    PIECE(CellSnapper, helpSnapper);
    PIECES(Graphic, helpPageDots);
    PIECE(BetweenSlider, helpSlider);
    PIECE(Label, txtHelpKeys);
    PIECE(Label, txtSeasonDuration);
    PIECE(PopupController, buyPremiumPopup);
    PIECE(Label, txtPremiumPrice);
    PIECE(Timer, buyPremiumTimer);
    PIECE(Button, btnConfirmPremium);
    PIECE(PopupController, getKeysPopup);
    PIECE(Label, txtGetKeysAmount);
    PIECE(Label, txtGetKeysPopupPrice);
    PIECE(Button, btnConfirmGetKeys);
    PIECE(Node, chestRowTemplate);
    PROPERTY(Color, ActivePageIndexColor, Color::FromBytes(163, 120, 167));
    PROPERTY(Color, InactivePageIndexColor, Color::FromBytes(215, 200, 218));
    PROPERTY(float, PastSeasonPostionOffset, 36);
    PROPERTY(Vec2, GetKeysHandlerPos, Vec2(-10, 7));

    /// Hidden in the current season's list, in the order of their art, until an answer fills them in.
    std::vector<Ref<FashionSeasonsChestRow>> rowsAhead;
    Ref<FashionSeasonsChestRow> trChestRowToScrollTo;
    Ref<FashionSeasonsChestRow> trPastChestRowToScrollTo;
    RoutineHandle coResetSeasonChestsAnimations;
    int fsHelpPopupCurrentPage = 0;
    /// Where the keys' button rests while no row holds it.
    Ref<Node> getKeysHome;
    Lifetime requests;
};

} // namespace velmora
