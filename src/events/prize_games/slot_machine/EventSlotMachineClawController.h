#pragma once

#include <string>
#include <vector>

#include "core/net/TapGuard.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/scroll/ScrollView.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/texts/RollingNumberEffect.h"
#include "ui_kit/thumbs/EventItemThumbView.h"

namespace velmora {

class EventSlotMachine;

/// The claw machine over the slot machine: boxes of rewards that the slot's coins buy plays of. The server picks
/// what a play wins; meanwhile a highlight rolls over the rewards still to be won, and stops on the won one.
class EventSlotMachineClawController : public Component {
public:
    /// A box by its id, or with an empty id the list of boxes.
    void OpenClawMachine(const std::string& id);
    /// The box chosen last, or the list.
    void OpenClawMachine() { OpenClawMachine(selectedBoxId); }
    void BuyMachineReward();
    void GoBackToBoxesContainer();
    void HideClawMachine();
    void OnClickShowRewardReview(const EventItemThumbView& thumbView);
    void ClearThumbs();
    bool AreAnimationsPlaying() const { return animatedReward.IsRunning() || scrollRewardAnimation.IsRunning(); }

    Ref<EventSlotMachine> mainEventController;
    /// The coins, in the title.
    PIECE(RollingNumberEffect, txtCoinsAmount);

private:
    void OnCreate() override;
    void OnBoxAnswer(const Json& answer, const std::string& boxId);
    void LayOutRewards(const Json& rewards);
    void FitRewardsScroller(size_t count);
    void OnPlayAnswer(const Json& answer);
    void OnRewardsThumbScroll();
    Routine RollReward();
    Routine BlinkWon(Ref<EventItemThumbView> thumb);
    Routine ScrollToReward(Ref<EventItemThumbView> thumb);
    void CompleteBoxIfWon(bool flyPoints);
    void ShowPlayButton();

    PIECE(PopupController, popupController);
    PIECE(Node, containerBoxes);
    PIECE(Node, containerItemThumbs);
    PIECE(Button, backButton);
    PIECE(Button, btnClose);
    PIECES(Button, boxButtons);
    PIECE(ScrollView, thumbRewardsScroller);
    /// The scroller's height in its template, the most that it grows to.
    float maxScrollerHeight = -1;
    PIECE(Node, thumbContainer);
    PIECE(EventItemThumbView, thumbViewPrefab);
    PIECE(EventItemThumbView, finalRewardThumbView);
    PIECE(Label, txtMachineRewardPrice);
    PIECE(Button, btnPlay);
    PROPERTY(std::string, soundRandom, "Sounds/Tap");
    PROPERTY(std::string, soundWin, "Sounds/Win");

    std::vector<Ref<EventItemThumbView>> notOwnedThumbs;
    std::string selectedBoxId;
    int selectedBoxPrice = 0;
    int buyMachineRewardPrice = 0;
    int winningItemId = 0;
    /// The play's answer came without a win, or never will: the roll ends empty.
    bool isPlayOver = false;
    int numberOfRewardsWon = 0;
    int allRewardsInBox = 0;
    std::string finalRewardClaimedMsg;
    RoutineHandle animatedReward;
    RoutineHandle scrollRewardAnimation;
    /// Up while a box's rewards are on their way: a play before them would roll over the last box's.
    TapGuard isBoxLoading;
    Lifetime boxAnswers;
};

} // namespace velmora
