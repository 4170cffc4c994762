#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

namespace velmora {

/// A tab that is underlined while it is selected, its name and icon in the selected colour. Its index is its place
/// among its siblings.
class UnderlineTab : public Button {
public:
    void SetSelected(bool isSelected);
    bool IsSelected() const { return isSelected; }
    int Index() const;

    /// What the tab stands for, such as a connection's type, as the template says.
    PROPERTY(std::string, type, "");

private:
    PIECE(Node, goUnderline);
    OPTIONAL_PIECE(Label, txtTabName);
    OPTIONAL_PIECE(Image, imageTabIcon);
    PROPERTY(Color, colorSelected, {});
    PROPERTY(Color, colorDeselected, {});
    bool isSelected = false;
};

} // namespace velmora
