#pragma once

#include "ui_kit/animators/Betweens.h"
#include "ui_kit/controls/SwitchExpandableButton.h"

namespace velmora {

/// A main button that a tap expands into a row of options; the chosen one takes the main place.
class SwitchExpandableButtons : public Component {
public:
    enum class ExpandDirection { Left, Right, Up, Down };

    void ToggleButtons() { ChangeToggleState(!isExpanded); }
    void ChangeToggleState(bool wantExpand);
    /// Collapses at once, and swaps that option with the main one. Null does nothing.
    void OnSelectButton(Node* goSelectedBtn);
    /// Orders the options and closes the gaps, after some were shown or hidden.
    void SortButtons();
    /// Undoes the latest swap, and collapses.
    void ResetToDefault();
    void ClearCurrentlySwappedBtn() { currentlySwappedBtn = nullptr; }
    /// Among the options, which the main button is not one of; else null.
    Node* FindButtonByName(std::string_view buttonName) const;

    /// An option was tapped. It is for the screen to accept it, by `OnSelectButton`.
    Signal<Ref<Node>> onOptionClick;
    bool isExpanded = false;
    PIECE(SwitchExpandableButton, mainButton);
    PIECES(SwitchExpandableButton, buttons);

private:
    void OnCreate() override;

    std::vector<BetweenBase*> ShownTweens() const;
    void SetExpanded(bool value);
    void InsantCollapseButtons();

    PROPERTY(ExpandDirection, direction, ExpandDirection::Left);
    PIECES(BetweenBase, btnAlphaTweens);
    PIECES(BetweenBase, btnPositionTweens);
    PIECES(BetweenBase, btnRotationTweens);
    Ref<SwitchExpandableButton> currentlySwappedBtn;
};

} // namespace velmora
