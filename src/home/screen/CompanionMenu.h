#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace velmora {

class CompanionPanel;
class Graphic;
class HomeScroller;

/// Sits on a companion's figure: slides the room to it, dims all else and shows its panel.
class CompanionMenu : public Component {
public:
    /// False when it is open already, or has no panel to show.
    bool Open();
    void Close();
    /// From the start of the opening to the end of the closing.
    bool IsOpen() const;

private:
    Routine Opening();
    Routine Closing();
    void SetFocused(bool isFocused);

    PIECE(HomeScroller, homeScroller);
    PIECE(Node, rectTransContentParent);
    PIECE(Graphic, modelsBackground);
    /// The mark over the figure, which opening answers.
    PIECE(Node, wishMark);
    PROPERTY(std::string, panelTemplate, {});
    PROPERTY(float, scrollPosition, 0);
    /// Off for a panel that fades in by itself, once it has something to show.
    PROPERTY(bool, fadesPanelIn, true);
    Ref<CompanionPanel> panel;
    RoutineHandle opening;
    RoutineHandle closing;
};

} // namespace velmora
