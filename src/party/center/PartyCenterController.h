#pragma once

#include <string>
#include <vector>

#include "core/net/RequestSettings.h"
#include "core/state/records/PartyData.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/scroll/ScrollView.h"
#include "party/center/PartyCenterReaders.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/thumbs/PictureView.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

class PartyCenterPartiesPanel;
class PartyCenterPartyGalleryPanel;
class PartyPhotoContestPanel;
class PartyCenterPartyController;
class PartyPlanningController;
class PartyPlanningHirePlanner;
class PlanningStepFinishedPopup;

/// The scene "PartyCenter": the best party of the month, the organize button with its pin, and the way to the lists
/// of parties. The other pieces of the scene reach it through `instance`, and other scenes through `PartyHandOver`.
class PartyCenterController : public Component {
public:
    static inline Ref<PartyCenterController> instance;

    static constexpr int MinimumPlanningLevel = PartyCenterRules::kMinimumPlanningLevel;

    /// One running party of another screen's list, such as the events popup's.
    static PartyData ParseLadyPartyData(const Json& party) { return PartyData::ParseLadyPartyData(party); }
    static PartyData ParseMyLadyPartyData(const Json& party) { return PartyCenterReaders::ParseMyLadyPartyData(party); }
    static bool SortByPartyStatus(const PartyData& a, const PartyData& b) {
        return PartyCenterRules::SortByPartyStatus(a, b);
    }

    /// Asks for every list again.
    /// `settings` for a caller that waits on them.
    void GetPartyCenterData(RequestSettings settings = {});
    /// Plans her engagement or wedding, or says why she cannot.
    void OnOrganizePartyClick();
    void OnPartiesClick();
    /// Opens a party in the running party, in place of the lists.
    void LoadParty(const PartyRef& party);
    /// Opens the planned room of the planning's decorate step.
    void LoadPartyDecorating();
    /// A party that was open has closed: the lists come back.
    void FinishClosingParty(const PartyRef& openedParty);
    /// "2d 3h 4m", or "47:59:59" below two days, in her language's unit words.
    std::string GetFormattedRemainingTime(int64_t seconds) const;

    // The lists of the last answer; each answer brings new ones.
    std::vector<PartyRef> ladyParties;
    std::vector<PartyRef> partyInvitations;
    std::vector<BestPartyRankingData> ranking;
    std::vector<PartyRef> bestParties;
    std::vector<PartyRef> allParties;

    /// The hired planner's seconds.
    int activePlanningTimeLeft = 0;
    bool enabledWeddings = false;
    OwnPartyFlags ownParties;

    PIECE(PartyCenterPartiesPanel, partiesPanel);
    PIECE(PartyCenterPartyController, partyController);

    // The planning (PartyCenterController.Planning.cpp)

    /// The step-finished popup, made on first use over the scene, with the planning's actions for Okay and Next.
    void OpenPartyPlanStepFinishedPopup(const std::string& text, Action onPopupCloseAction, Action onPopupNextAction);
    /// The planner's hiring confirmed: her planning again, where it was.
    void OnHirePartyPlannerFinished();
    /// Back from decorating the party room for her planning: the window again, where it was.
    void ReopenPlanning();
    /// A bride whom she helps: the bridesmaid tasks of that wedding.
    void OpenBridesmaidTasks(const std::string& partyId);

    PIECE(PartyPlanningController, partyPlanningController);
    PIECE(PartyPlanningHirePlanner, partyPlannerPopup);
    Ref<PlanningStepFinishedPopup> planStepFinishedPopup;

private:
    void OnCreate() override;
    void OnStarted() override;
    void RememberOpenParty(const std::string& nextScene);
    /// Whether she comes back by Back from the scene that she left her open party for; asked once per visit.
    bool IsBackFromOpenParty();
    void OnDetach() override;

    void OnPartyCenterDataReceived(const Json& answer);
    void OpenRunningParty(const PartyRef& party);
    void RevealScene();
    void ShowBestParty();
    void PopulatePartiesPins();
    void StartPinCountdown();
    void ShowCantStartPlanning(std::string_view title, std::string_view description);
    void OpenPlanning();
    void OnPartyOfTheMonthClick();
    void OnPartyOfTheMonthNameClick();
    void OnBackInScene(bool* isTaken);
    PopupController* TopDialog() const;
    PartyCenterRules::OrganizeState State() const;

    PIECE(ScrollView, sceneScroller);
    OPTIONAL_PIECE(Node, sceneScrollArrow);
    OPTIONAL_PIECE(PartyCenterPartyGalleryPanel, partyGalleryPanel);
    OPTIONAL_PIECE(PartyPhotoContestPanel, photoContestPanel);
    PIECE(Button, btnOrganizeParty);
    PIECE(Button, btnParties);
    PIECE(Button, btnPartyOfTheMonth);
    PIECE(Button, btnPartyOfTheMonthName);

    // The best party of the month
    PIECE(Node, goBestParty);
    PIECE(Node, goNoBestParty);
    PIECE(Label, txtBestPartyType);
    PIECE(Label, txtBestPartyWinner);
    PIECE(Label, txtBestPartyLikes);
    PIECE(Node, goBestPartyEngagementIcon);
    PIECE(Node, goBestPartyWeddingIcon);
    PIECE(Node, goBestPartyLikes);
    PIECE(PictureView, imgBestPartyAvatar);
    PIECE(PictureView, partyOfTheMonthImgHandler);

    // The organize button's pins and the counters
    PIECE(Node, goOrganizeLockPin);
    PIECE(Node, goOrganizeActivePin);
    PIECE(Node, goOrganizeTimerPin);
    PIECE(Timer, txtOrganizePinTimer);
    PIECE(Node, goOrganizeMinimumLevel);
    PIECE(Label, txtOrganizeMinimumLevel);
    PIECE(Label, txtPartyInvitationsCount);
    PIECE(Label, txtActivePartiesCount);

    // The cannot-organize popup
    PIECE(PopupController, popupCantStartPlanning);
    PIECE(Label, txtCantStartPlanningTitle);
    PIECE(Label, txtCantStartPlanningDescription);
    PIECE(Button, btnCantStartPlanningOk);

    PartyCenterRules::TimeUnits units;
    bool isFirstOpen = true;
    bool isBackFromOpenParty = false;
};

} // namespace velmora
