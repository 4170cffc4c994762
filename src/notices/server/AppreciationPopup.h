#pragma once

#include "engine/ui/Label.h"
#include "notices/server/AppreciationPopupThumbView.h"
#include "notices/server/Notice.h"

namespace velmora {

/// A message of thanks, with clothes. It receives the whole answer.
class AppreciationPopup : public Notice {
public:
    void Hide() override;

private:
    void Fill(const Json& answer) override;

    PIECE(Node, titleRibbon);
    PIECE(Label, txtTitle);
    PIECE(Label, txtDescription);
    PIECE(Node, thumbContainer);
    PIECE(AppreciationPopupThumbView, thumbTemplate);
};

} // namespace velmora
