#pragma once

#include "ui_kit/animators/Betweens.h"
#include "ui_kit/gestures/ClickElseWhere.h"

namespace velmora {

/// A small menu that opens beside what was tapped and closes at a press elsewhere, as in "Kit/Pickers/DropdownMenu".
/// Its entries are the children of `rectContent`; their handlers call `Close`.
class DropdownMenuController : public Component {
public:
    /// Entries may still be shown and hidden until the end of the frame.
    void Open(const Node* target);
    void Close();
    /// Back closes an open menu before anything under it; false when none is open.
    static bool CloseOpenOnBack();

    Signal<> onCloseDropdown;

    PIECE(Node, rectContent);

private:
    void OnCreate() override;

    Routine ShowDropDown(Rect target);
    void PlaceBeside(const Rect& target);
    void FadeInEntries();
    std::vector<BetweenAlpha*> EntryFades() const;

    PIECE(BetweenAlpha, betweenAlphaDropdown);
    PIECE(BetweenScale, betweenScaleDropdown);
    PIECE(ClickElseWhere, clickElseWhere);
    /// How far it overlaps its target, and how far it reaches past the target's middle.
    PROPERTY(float, xOffset, 10);
    PROPERTY(float, yOffset, 50);
    PROPERTY(float, totalExpandTime, 0.25f);
    PROPERTY(float, tweenAlphaDurationContentItems, 0.2f);
    RoutineHandle coShowDropDown;
};

} // namespace velmora
