/*
 * Runs a main button that unfolds a list of options. A tap on the main button toggles the tweens,
 * while a tap on an option only raises `onOptionClick`; the swap waits for a call of
 * `OnSelectButton`. A swap carries priorities from place to place, so a sort follows it and renews
 * the sibling order and, for sideways lists, the slide targets.
 */
#include "ui_kit/controls/SwitchExpandableButtons.h"

#include <algorithm>

#include "engine/ui/graphics/Group.h"

namespace velmora {

REGISTER_COMPONENT(SwitchExpandableButtons);

void SwitchExpandableButtons::OnCreate() {
    mainButton->button->onClick.ConnectBuiltIn(this, &SwitchExpandableButtons::ToggleButtons);
    for (const Ref<SwitchExpandableButton>& option : buttons) {
        option->button->onClick.ConnectBuiltIn(this, [this, option] { onOptionClick(option->node); });
    }
    InsantCollapseButtons();
    SortButtons();
}

// Plays toward the wish even where it already stands, as a toggle from the opposite state would.
void SwitchExpandableButtons::ChangeToggleState(bool wantExpand) {
    SetExpanded(wantExpand);
    for (BetweenBase* tween : ShownTweens()) tween->Play(wantExpand);
}

void SwitchExpandableButtons::OnSelectButton(Node* goSelectedBtn) {
    if (!goSelectedBtn) return;
    InsantCollapseButtons();
    currentlySwappedBtn = goSelectedBtn->Get<SwitchExpandableButton>();
    currentlySwappedBtn->SwapWith(*mainButton);
    SortButtons();
}

void SwitchExpandableButtons::SortButtons() {
    // Stable, so that options of equal priority keep their present order.
    std::ranges::stable_sort(buttons, {}, [](const auto& option) { return option->SortPriority; });
    std::vector<SwitchExpandableButton*> shown;
    for (int position = 0; SwitchExpandableButton * option : buttons) {
        option->node->SetSiblingIndex(position++);
        // A hidden option gets a sibling index but no slot in the row, which closes the gap.
        if (option->IsActive()) shown.push_back(option);
    }
    if (direction != ExpandDirection::Left && direction != ExpandDirection::Right) return;

    const int step = direction == ExpandDirection::Left ? -1 : 1;
    // Reversed so that priority reads left to right either way. With three shown and an offset of
    // 100, Left gives the first option -300 and the last -100; Right gives them 100 and 300.
    if (step < 0) std::ranges::reverse(shown);
    for (int place = 0; SwitchExpandableButton * option : shown) {
        place += step;
        if (auto* slide = option->node->Get<BetweenPosition>())
            slide->To.x = static_cast<float>(place * option->tweenPositionOffset);
    }
}

void SwitchExpandableButtons::ResetToDefault() {
    if (currentlySwappedBtn) currentlySwappedBtn->SwapWith(*mainButton);
    // Forgotten once undone, or a second reset would swap the pair back again.
    ClearCurrentlySwappedBtn();
    InsantCollapseButtons();
    SortButtons();
}

Node* SwitchExpandableButtons::FindButtonByName(std::string_view buttonName) const {
    // Names travel with a swap, so this finds the place that shows the option now.
    const auto found =
        std::ranges::find_if(buttons, [&](const auto& option) { return option->node->name == buttonName; });
    return found == buttons.end() ? nullptr : (*found)->node;
}

std::vector<BetweenBase*> SwitchExpandableButtons::ShownTweens() const {
    std::vector<BetweenBase*> shown;
    for (const auto* tweens : {&btnAlphaTweens, &btnPositionTweens, &btnRotationTweens}) {
        std::ranges::copy_if(*tweens, std::back_inserter(shown),
                             [](const auto& tween) { return tween && tween->IsActive(); });
    }
    return shown;
}

void SwitchExpandableButtons::SetExpanded(bool value) {
    isExpanded = value;
    // Folded behind the main button, the options would take the taps meant for it.
    for (SwitchExpandableButton* option : buttons) option->node->GetOrAdd<Group>()->SetCatchesTaps(value);
}

void SwitchExpandableButtons::InsantCollapseButtons() {
    SetExpanded(false);
    for (BetweenBase* tween : ShownTweens()) tween->SnapTo(false);
}

} // namespace velmora
