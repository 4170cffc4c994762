#pragma once

#include <string>

#include "base/Json.h"
#include "core/net/RequestSettings.h"
#include "core/pictures/FrameList.h"
#include "engine/ui/graphics/Group.h"
#include "engine/ui/graphics/Image.h"
#include "ui_kit/animators/Transitions.h"

namespace velmora {

/// What every step of a planning is built on. The planning window makes a step's panel from its template when its
/// tab is first chosen, hands it the party, the planning type and three actions, and then shows it while the tab is
/// chosen. The step asks for its own data ("party/planning/get/step/data" with "step" and "type"), runs its task and
/// reports its completion through `ShowStepCompletedPopup`.
///
/// A step overrides `OnStarted` (calling this one first) to ask for its data, or `OnEnable` to ask whenever it is
/// shown.
class PartyPlanningStepPanel : public Component {
public:
    /// Every step's key on the server, posted as "step": one of the step keys of docs/planning.md.
    PROPERTY(std::string, stepKey, "");

    /// One tween runner for every step panel.
    static Transitions& transitions();

    /// The panel's group: the one on it, or one added on first use.
    Group* CanvasGroup();
    /// Fades the panel in, only from fully transparent.
    void FadeInPanel();

    /// The step-finished popup, whose Okay keeps the tab and whose Next goes to the newly unlocked step.
    void ShowStepCompletedPopup();
    void InvokeStepCompleteAction();
    void InvokeStepCompleteAndSwitchTab();
    void InvokeCloseAction();
    void InvokeOpenInfoAction(const std::string& heading, const std::string& description, Node* go);

    void SetCompleteAction(Callback<bool> onStepCompleted) { ActionStepComplete = std::move(onStepCompleted); }
    void SetCloseAction(Action onClose) { ActionClose = std::move(onClose); }
    void SetOpenInfoAction(Callback<std::string, std::string, Ref<Node>> onPressInfoPopupOpen) {
        ActionOpenInfo = std::move(onPressInfoPopupOpen);
    }

    /// A picture for `image`, which may be gone by now.
    void OnTextureImageDone(const FrameList& frames, const Ref<Image>& image);
    /// Takes the picture off `image`.
    static void DestroyRawImageTexture(Image* image);

    /// Whether a step answer counts the step as completed: its "completed", in any case, is "true".
    static bool ReadCompleted(const Json& answer);

    bool isStepCompleted = false;
    Callback<bool> ActionStepComplete;
    Action ActionClose;
    Callback<std::string, std::string, Ref<Node>> ActionOpenInfo;
    std::string PartyId;
    std::string PlanningType = "1";
    bool IsSubTab = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStarted() override;

    /// Asks for the step's data with the busy overlay up. The answer, while the panel lives, fades it in, hides the
    /// overlay and reaches `OnGetStepDataDone` when it is an object. A step that lists by pages names the first row
    /// of the page as `offset`.
    void GetStepData(const std::string& offset = {});
    virtual void OnGetStepDataDone(const Json& /*answer*/) {}

    /// Whether a request of the step is under way.
    bool IsLoading() const;
    void SetLoading(bool isLoading);
    /// Settings that keep the busy cover up for a request, however it ends.
    RequestSettings Loading();
    /// A reward's picture flies from `from` (the panel, when it is gone) to the header.
    void FlyReward(Ref<Node> from, const std::string& thumb);
    /// "type" for the server, and the texts: a planning other than an engagement shows its "_wedding" texts.
    bool IsWeddingType() const { return PlanningType != "1"; }

    OPTIONAL_PIECE(Node, goLoading);

private:
    Ref<Group> canvasGroup;
};

} // namespace velmora
