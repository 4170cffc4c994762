#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace velmora {

class Group;

/// Four dark bars around a hole: only what lies under the hole takes taps. Or one bar over everything.
class TutorialBlocker : public Component {
public:
    /// The hole follows the target while it moves, until the next block.
    void SetTarget(const Node* newTarget, std::optional<Insets> padding = {});
    /// With the template's margins; a hole that does not follow the target stays where it is first put.
    void SetTarget(const Node* newTarget, bool isBlockingOnUpdate);
    /// A hole at a canvas position, of a size in canvas units.
    void SetPosition(Vec2 position, Vec2 size, std::optional<Insets> padding = {});
    void BlockEverything();
    /// Moves each edge of the blocker by the amounts, for the rest of the overlay's life.
    void SetBlockerOffset(Insets blockerPadding);

    /// Shows it, fading in over the seconds; hides it after fading out.
    void Enable(float duration);
    void Disable(float duration);
    void SetColor(Color color);
    void SetRaycastBlockingEnabled(bool isEnabled);

    /// The hole in canvas units, or nothing while everything is blocked.
    std::optional<Rect> Hole() const { return hole; }
    const Node* Target() const { return target.Get(); }
    /// False while it has let her go, because nothing that it left open could be tapped (docs/tutorial.md).
    bool IsHolding() const { return !isLetGo; }
    /// Its opening is on a popup over the target, which dims the screen itself.
    bool IsSteppedAside() const { return popupInTheWay.Get() != nullptr; }
    /// A popup is opening over the target and the opening has yet to move to it: words placed meanwhile would keep
    /// clear of the target and lie over the popup's buttons.
    bool IsPopupComing() const;
    /// A notice over the whole screen lies over the guide and dims it itself: meanwhile the bars go clear.
    void SetUnderNotice(bool isUnder);
    /// What the screen plays by itself, as a duel, is hers to watch: meanwhile nothing open to her taps does not strand
    /// her, and the blocker holds until the screen offers her a control again.
    void SetWatching(bool isNowWatching);
    bool IsWatching() const { return isWatching; }

    /// Seconds that the blocker waits, with nothing open to a tap, before it lets her go: around a control that is
    /// covered, off the screen, disabled or gone, and over everything.
    static constexpr float kTargetPatience = 5;
    static constexpr float kEverythingPatience = 15;
    /// A popup that opens over the target (a prompt, an offer, a notice) is hers to answer: this soon the hole moves
    /// to its panel, and back to the target once it has closed.
    static constexpr float kPopupPatience = 1;
    /// Taps in a row on what it leaves open that change nothing there, after which it lets her go too.
    static constexpr int kTapsInVain = 12;

    /// Whether a node is the panel of a popup, which dims the screen around it by itself.
    static bool IsPopupPanel(const Node& node);
    /// What the hole is made around, in canvas units: a node's rectangle, and a popup's panel with all that stands out
    /// of it.
    static Rect OutlineOf(const Node& around);
    /// Margins that take in what stands out of a control, as a badge over its corner, so that the opening lights it
    /// whole. Written for a screen read from left to right, as the margins of a block are.
    static Insets MarginsTakingIn(const Node& control);

    /// A tap that the bars caught, and so not one on what the blocker leaves open.
    void OnBarTapped() { ++barTaps; }

    PIECE(Node, blockerTop);
    PIECE(Node, blockerLeft);
    PIECE(Node, blockerRight);
    PIECE(Node, blockerBottom);
    /// Four rings of the bars' shade that round the hole's corners as the control in it is rounded.
    PIECE(Node, holeCorners);
    /// The margins between a target and the hole's border, when a block names none.
    PROPERTY(Insets, padding, {});
    PROPERTY(bool, isBlockingOnUpdate, true);

    /// The rounding of a control's corners as the screen shows them, in canvas units: of its own box, of one that
    /// fills it or of one that it fills with its siblings (a plate's face beside the mark that a guide points at),
    /// else none.
    static CornerRadii CornerRadiiOf(const Node& control);

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Insets Margins() const { return currentPadding.value_or(padding); }
    void BlockAroundTarget();
    /// Lays the bars around a rectangle of the blocker's own space.
    void BlockAround(Rect around, bool isMirrored = false, std::optional<Insets> marginsInstead = {});
    /// One bar over everything, the target kept.
    void CoverAll();
    /// Rounds each corner of the hole, in the blocker's own space, by its radius: top left, top right, bottom right,
    /// bottom left.
    void RoundCorners(const Rect& open, std::array<float, 4> radii);
    static Vec2 SizeAtRest(const Node& part);
    void Place(Node& bar, Rect rect) const;
    Rect OnPixels(const Rect& local) const;
    Routine Fade(float to, float duration);

    /// A new block takes hold again; the same one again leaves her free.
    void Renew(const Node* newTarget, bool isEverything);
    /// Lets her go when nothing but the bars could take a tap for a while, or her taps on what it leaves open change
    /// nothing; holds again once what the target offers changes. Steps aside for a popup over the target.
    void KeepWithinReach();
    /// The controls that she can tap besides the bars: in the hole, the guide's bubbles, a notice over them.
    std::vector<const Node*> OpenOutside() const;
    /// Those of the target, which the bars do not cover while she is let go.
    std::vector<const Node*> OpenInTarget() const;
    /// The panel of a popup that covers the target, or null.
    Node* PopupOverTarget() const;
    void StepAsideFor(Node* panel);
    void ShadeBars(bool isShaded);
    void LetGo();
    void Hold();

    Ref<Node> target;
    /// The last block was around a target, which may have gone since.
    bool isAroundTarget = false;
    /// What the hole is around has shown since the block: hidden again, it has gone.
    bool wasAroundShown = false;
    Ref<Node> popupInTheWay;
    bool isShadeWanted = true;
    bool isUnderNotice = false;
    bool isWatching = false;
    std::optional<Insets> currentPadding;
    std::optional<Rect> hole;
    /// Of the control that the hole is around, in canvas units.
    CornerRadii holeRadii;
    Ref<Group> canvasGroup;
    RoutineHandle fading;
    bool isLetGo = false;
    bool isEverything = false;
    float strandedSeconds = 0;
    float underPopupSeconds = 0;
    int taps = 0;
    int barTaps = 0;
    int tapsInVain = 0;
    /// What was open at the last look, by place in the tree: a list that scrolls under the hole brings other cells of
    /// the same kind, which offer her nothing new.
    std::vector<std::string> lastOpen;
    std::vector<const Node*> openAtLetGo;
    float sinceCheck = 0;
};

} // namespace velmora
