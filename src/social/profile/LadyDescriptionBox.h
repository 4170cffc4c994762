#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/scroll/ScrollView.h"

namespace velmora {

class CommentsScroller;

/// What she wrote of herself, over the comments: one line with "...", opened whole by a tap. On her own empty profile,
/// a button asks her to describe herself.
class LadyDescriptionBox : public Component {
public:
    static constexpr char Ellipsis[] = "...";

    /// Readies the box as the social tab opens.
    void Prepare(const std::string& description, bool isOwnLady, CommentsScroller& comments);
    /// Fills the box and measures what fits in one line.
    void UpdateHeaderData(const std::string& description);
    void OnLadyDescriptionClick();
    bool IsExpanded() const { return isDescriptionExpanded; }

    PIECE(Button, goBtnEmptyInfo);
    PIECE(Button, goBtnEditInfo);

private:
    void OnCreate() override;
    Routine Fill(std::string description);
    Routine ChangeHeight();
    void ShowEmpty();

    PIECE(Node, goContainerInfo);
    PIECE(ScrollView, scrollLadyInfo);
    PIECE(Label, txtLadyInfo);
    PIECE(Button, btnLadyInfo);
    PIECE(Node, goArrow);
    PIECE(Label, txtEmptyInfo);
    PROPERTY(float, defaultLadyInfoHeight, 64);
    /// Beyond it, her opened description scrolls.
    PROPERTY(float, maxExpandedHeight, 360);
    void SetShownHeight(float height);
    std::string description;
    bool isDescriptionExpanded = false;
    int descriptionVisibleCharacters = 0;
    RoutineHandle filling;
};

} // namespace velmora
