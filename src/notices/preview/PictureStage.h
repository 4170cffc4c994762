#pragma once

#include <string>
#include <vector>

#include "core/views/DownloadedImageHandler.h"
#include "engine/ui/scroll/ScrollView.h"
#include "ui_kit/animators/Betweens.h"
#include "ui_kit/indicators/ScrollContentNotification.h"

namespace velmora {

/// Pictures one over another, no taller than itself. One that is wider scrolls sideways.
class PictureStage : public Component {
public:
    /// `onShown` runs for each picture that arrives or fails. `withHints` points out that there is more to see.
    void Show(const std::vector<std::string>& paths, bool withHints, const Action& onShown);
    void Clear();

private:
    void Place(DownloadedImageHandler& picture, const FrameList& frames);
    void ShowHints(bool isShown);

    PIECE(ScrollView, pictureScroll);
    PIECE(Node, pictureContainer);
    PIECE(DownloadedImageHandler, pictureTemplate);
    PIECE(BetweenAlpha, picturesFade);
    PIECES(ScrollContentNotification, scrollHint);
    Lifetime downloads;
};

} // namespace velmora
