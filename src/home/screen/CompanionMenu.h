#pragma once

#include <optional>
#include <string>

#include "base/Geometry.h"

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
    /// Brings the figure a share of the way from where it stands in the room to above the panel's floor.
    void StandOnFloor(float share);
    /// How much smaller the figure is made, in room units, to keep its head below the panel's ceiling.
    float HeadDrop(const Node& room, float feet) const;

    PIECE(HomeScroller, homeScroller);
    PIECE(Node, rectTransContentParent);
    PIECE(Graphic, modelsBackground);
    /// The mark over the figure, which opening answers.
    PIECE(Node, wishMark);
    /// The room's own entries, which would show dimly around the panel and look as if they could be tapped.
    PIECES(Node, hiddenWhileOpen);
    PROPERTY(std::string, panelTemplate, {});
    PROPERTY(float, scrollPosition, 0);
    /// Off for a panel that fades in by itself, once it has something to show.
    PROPERTY(bool, fadesPanelIn, true);
    /// Between the figure's feet and the panel's floor.
    PROPERTY(float, footRoom, 8);
    /// Between the top of the figure's picture and the panel's ceiling.
    PROPERTY(float, headRoom, 24);
    Ref<CompanionPanel> panel;
    /// Where the figure stands in the room, taken at the first opening.
    std::optional<Vec2> restPosition;
    RoutineHandle opening;
    RoutineHandle closing;
};

} // namespace velmora
