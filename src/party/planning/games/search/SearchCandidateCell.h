#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Group.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

/// One candidate of a search game, on the hire grid (with a button) or on the search grid (dimmed until found).
class SearchCandidateCell : public Component {
public:
    /// The copy is named by its key; `isDone` shows its done mark.
    void Show(const std::string& key, bool isDone, const std::string& picture);

    OPTIONAL_PIECE(Button, button);
    PIECE(PictureView, picture);
    PIECE(Node, goDone);
    /// The word that offers a candidate on the hire grid, which the done mark takes the place of.
    OPTIONAL_PIECE(Node, txtHire);
    PIECE(Group, group);
};

} // namespace velmora
