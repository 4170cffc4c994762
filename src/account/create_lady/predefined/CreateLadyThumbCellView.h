#pragma once

#include "engine/ui/scroll/CellView.h"

namespace velmora {

class PictureView;
struct CreateLadyThumbData;

/// The portrait of a ready-made lady, which grows while she is the chosen one.
class CreateLadyThumbCellView : public CellView {
public:
    void Show(const CreateLadyThumbData& lady, bool isSelected);

private:
    PIECE(PictureView, img);
    PIECE(Node, goImgSelectedBackground);
    PROPERTY(float, selectedScale, 1.3f);
};

} // namespace velmora
