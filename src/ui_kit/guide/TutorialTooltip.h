#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LineGroup.h"

namespace velmora {

/// The guide's speech bubble: one of the tutorial's two, or the one that the shell shows on its own.
class TutorialTooltip : public Component {
public:
    // In the tutorial, where the template's clips move it.
    void ShowTooltip(const std::string& description, Vec2 anchoredPosition, bool showButton = false,
                     const std::string& buttonText = {}, Action onClickAction = {});
    void UpdateTooltipText(const std::string& newDescription);
    void ToggleTooltip();
    void OnOkButtonClick() { onOkButtonClick(); }
    /// Where it stands on the canvas at its full size, with the guide beside her words or, compact, the words alone: a
    /// place too small for her portrait may still take them.
    Rect Bounds(bool isCompact) const;
    void SetCompact(bool isCompact);
    /// Her words alone in a narrower bubble, which may stand beside what the wide one would lie over, as a long gown on
    /// a figure in the middle of the screen. Its words wrap anew: it is measured again once laid out.
    /// Of the full width, 1 for the full bubble.
    void SetNarrow(float share);
    float NarrowShare() const { return narrowShare; }
    /// The narrower bubbles' widths, of the full one's, widest first.
    static constexpr float kNarrowShares[] = {0.5f, 0.4f, 0.32f};

    // On its own, where the guide stays and the bubble grows and shrinks beside her.
    void Populate(const std::string& text);
    void Show();
    void Hide();
    /// Does nothing while the bubble moves.
    void Toggle();

    /// The bubble that her words stand in, without her portrait.
    const Node& Bubble() const { return *imgBackground; }

    bool isOpened = false;
    PIECE(Node, rectContainer);
    PIECE(Graphic, imgGuide);
    PIECE(Label, txtTooltip);
    OPTIONAL_PIECE(Button, goOkBtn);

private:
    void OnCreate() override;

    void Animate(Routine routine);
    Routine Reveal(bool isShowing);
    Routine HideUpdateShow(std::string text);
    void Pose(float bubble, float text);

    PIECE(Node, imgBackground);
    OPTIONAL_PIECE(Node, imgArrow);
    PIECE(Column, vertGroupTooltip);
    PIECE(Animator, animator);
    OPTIONAL_PIECE(Label, txtOkBtn);
    /// A tap on the guide toggles her bubble.
    OPTIONAL_PIECE(Button, btnGuide);
    PROPERTY(float, bottomPadding, 47);
    PROPERTY(float, bottomPaddingWithButton, 67);

    Action onOkButtonClick;
    float fullMinHeight = -1;
    float fullWidth = -1;
    float narrowShare = 1;
    RoutineHandle animationRoutine;
};

} // namespace velmora
