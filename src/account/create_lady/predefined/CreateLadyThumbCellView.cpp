/*
 * Loads a lady's portrait and marks the chosen one. Scale and background are set in both cases, so
 * a cell that showed the chosen lady before goes back to normal.
 */
#include "account/create_lady/predefined/CreateLadyThumbCellView.h"

#include "account/create_lady/predefined/CreateLadyThumbData.h"
#include "engine/scene/Node.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

REGISTER_COMPONENT(CreateLadyThumbCellView);

void CreateLadyThumbCellView::Show(const CreateLadyThumbData& lady, bool isSelected) {
    img->Load(lady.thumbUrl);
    img->node->SetScale(isSelected ? selectedScale : 1);
    goImgSelectedBackground->SetActive(isSelected);
}

} // namespace velmora
