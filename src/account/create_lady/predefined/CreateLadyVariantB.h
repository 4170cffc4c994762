#pragma once

#include "account/create_lady/predefined/CreateLadyThumbData.h"
#include "engine/scene/Component.h"
#include "ui_kit/lists/RecycledListController.h"

namespace velmora {

class BasicModelController;
class LoadingSparkleController;

/// A row of ready-made ladies under a preview of the chosen one, for a trial of the first play that is not running.
class CreateLadyVariantB : public Component {
public:
    void ParseLadyVariantB(const Json& variantBData);

private:
    void OnCreate() override;
    void OnClickLady(const CreateLadyThumbData& lady);
    void Select(const CreateLadyThumbData& lady);
    void OnLadyLoaded();
    void JumpTo(int index);

    PIECE(ListView, ladiesList);
    PIECE(BasicModelController, selectedLadyPreview);
    PIECE(LoadingSparkleController, loadingSparkle);
    RecycledListController<CreateLadyThumbData> ladiesScroller;
    std::string selectedId;
    bool isLadyLoading = false;
};

} // namespace velmora
