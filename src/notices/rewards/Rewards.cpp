/*
 * Builds, presents and clears the one rewards popup. The AddRewards overloads put hidden views
 * into slots of the flow layout and list them in currentRewards; Show fills in missing texts,
 * sizes the slots and starts Appear, which brings in the panel and then each reward. Hide fades
 * the panel out, and FinishHide empties views, list and texts for the next use. Rewards and texts
 * belong between Instance and Show, since Instance ends a fade still running and so clears what
 * was there.
 */
#include "notices/rewards/Rewards.h"

#include "core/text/Translation.h"
#include "core/views/ViewUtilities.h"
#include "engine/templates/Templates.h"
#include "notices/rewards/RewardViewDust.h"
#include "notices/rewards/RewardViewItem.h"
#include "notices/rewards/RewardViewPopularity.h"
#include "shell/GUIManager.h"
#include "shell/SoundManager.h"
#include "shell/rewards/RewardAnimations.h"

namespace velmora {

namespace {

constexpr char DefaultTitleTag[] = "rewards_default_title";
constexpr char DefaultSubTitleTag[] = "rewards_default_sub_title";
constexpr char DefaultEmeraldDustInfoTag[] = "rewards_default_emerald_dust_info";

/// From this many rewards on, a line holds three.
constexpr size_t kCrowd = 5;

void ShowText(Label* label, const std::string& text) {
    label->SetActive(!text.empty());
    Translation::SetText(label, text);
}

} // namespace

REGISTER_COMPONENT(Rewards);

Ref<Rewards> Rewards::Instance() {
    Node* container = GUIManager::instance->panelContainer;
    // Closing all panels takes it out a frame before it is destroyed.
    if (!instance || !instance->node->IsWithin(container)) {
        instance = Templates::Create<Rewards>("Prefabs/Panels/Rewards", container);
        instance->SetActive(false);
    }
    // Rewards that come during the fade must not go with the last ones.
    if (instance->hiding.IsRunning()) instance->FinishHide();
    return instance;
}

void Rewards::OnCreate() {
    btnOk->onClick.Connect(this, &Rewards::Hide);
}

// Each view sits in a slot of its own, so the layout can place the slot while the view is moved
// and scaled inside it.
template <class View, class Record>
void Rewards::AddViews(const Ref<View>& pattern, const std::vector<Record>& records) {
    for (const Record& record : records) {
        View* view =
            Utilities::AddChild(Utilities::AddChild(trFlowLayoutContainer, rewardPlaceholderTemplate), pattern);
        view->Set(record);
        view->SetActive(false);
        currentRewards.emplace_back(view);
    }
}

void Rewards::AddRewards(const std::vector<RewardDataPopularity>& rewardsPopularity) {
    AddViews(rewardPopularityTemplate, rewardsPopularity);
}

void Rewards::AddRewards(const std::vector<WearPtr>& ladyWearRewards) {
    AddViews(rewardItemTemplate, ladyWearRewards);
}

void Rewards::AddRewards(const std::vector<RewardDataDust>& rewardsDust) {
    AddViews(rewardDustTemplate, rewardsDust);
    // A caller's own info text, set before this call, is kept.
    if (!isInfoSet) SetInfoText(Translate(DefaultEmeraldDustInfoTag));
}

void Rewards::SetTexts(const std::string& title, const std::string& subTitle, const std::string& info) {
    SetTitleText(title);
    SetSubTitleText(subTitle);
    SetInfoText(info);
}

void Rewards::SetTitleText(const std::string& title) {
    ShowText(txtTitle, title);
    // An empty title counts as unset, so Show will put the default in its place.
    isTitleSet = !title.empty();
}

void Rewards::SetSubTitleText(const std::string& subTitle) {
    ShowText(txtSubTitle, subTitle);
    isSubTitleSet = !subTitle.empty();
}

void Rewards::SetInfoText(const std::string& info) {
    ShowText(txtInfo, info);
    isInfoSet = !info.empty();
}

void Rewards::Show() {
    SetActive(true);
    node->SetAsLastSibling();
    if (!isTitleSet) SetTitleText(Translate(DefaultTitleTag));
    if (!isSubTitleSet) SetSubTitleText(Translate(DefaultSubTitleTag));
    SizeSlots();
    // A second Show starts the sequence over instead of running two at once.
    StopAllRoutines();
    StartRoutine(Appear());
}

// One reward gets a large square slot, 400 by default; two to four keep the template's size; from
// five on, a slot is a third of the container wide and the view shrinks to 0.9 by default. Hiding
// the views again lets PresentRewards reveal them from the start.
void Rewards::SizeSlots() {
    for (const Ref<RewardView>& view : currentRewards) {
        Node* slot = view->node->Parent();
        view->SetActive(false);
        if (currentRewards.size() == 1) {
            slot->SetSize({singleSlotSize, singleSlotSize});
            view->node->SetScale(singleScale);
        } else if (currentRewards.size() >= kCrowd) {
            slot->SetSize({trFlowLayoutContainer->Width() / 3, rewardPlaceholderTemplate->Height() * crowdedScale});
            view->node->SetScale(crowdedScale);
        }
    }
}

Routine Rewards::Appear() {
    for (const Ref<Node>& element : panelElement) element->SetActive(false);
    cgPanel->SetAlpha(0);
    cgGlowRays->SetAlpha(0);
    co_await Seconds(0.5);

    SoundManager::instance->PlayOneShot(soundPanelAppear);
    transitions.FadeCanvasGroupIn(cgPanel);
    for (const Ref<Node>& element : panelElement) {
        co_await Seconds(0.1);
        element->SetActive(true);
        element->SetScale(1);
        RewardAnimations::Instance->WiggleTransform(element, 0.45f, true);
    }
    transitions.FadeCanvasGroupIn(cgGlowRays, 1);
    co_await PresentRewards();
}

Routine Rewards::PresentRewards() {
    double delay = 0.2;
    // Loops over a copy, because currentRewards may change while the routine waits.
    for (const Ref<RewardView>& view : std::vector(currentRewards)) {
        co_await Seconds(delay);
        // Each reward comes a little sooner after the last: 0.2 s, 0.19 s, 0.18 s.
        delay -= 0.01;
        view->SetActive(true);
        const Action animate{view, [view] { view->PlayRewardAnimation(); }};
        if (currentRewards.size() == 1) {
            RewardAnimations::Instance->WiggleTransform(view->node, 0.3f, true, animate);
        } else {
            const Vec2 slot = view->node->Parent()->WorldPosition();
            RewardAnimations::Instance->HoverMoveTransform(view->node, {}, slot, 0.5f, 1, 1, animate);
        }
        SoundManager::instance->Play(soundRewardAppear);
    }
}

void Rewards::Hide() {
    if (!IsLive() || hiding.IsRunning()) return;
    // Stops Appear first, which would otherwise go on revealing rewards during the fade.
    StopAllRoutines();
    hiding = StartRoutine(FadeOut());
}

Routine Rewards::FadeOut() {
    transitions.FadeCanvasGroupOut(cgPanel);
    co_await Seconds(Transitions::kDuration);
    FinishHide();
}

// Clears everything before onHidden runs, so that a listener that adds rewards and shows the popup
// again does not lose them. The empty texts also reset the three flags, which brings the defaults
// back.
void Rewards::FinishHide() {
    SetActive(false);
    trFlowLayoutContainer->DestroyChildren();
    currentRewards.clear();
    SetTexts({}, {}, {});
    onHidden();
}

} // namespace velmora
