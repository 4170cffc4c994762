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
    /// `onShown` runs for each picture that arrives or fails. A background has arrows that hint at the rest of it.
    void Show(const std::vector<std::string>& paths, bool isBackground, const Action& onShown);
    void Clear();

private:
    void Place(DownloadedImageHandler& picture, const FrameList& frames, float scale);
    void ShowHints(bool isShown);

    PIECE(ScrollView, pictureScroll);
    PIECE(Node, pictureContainer);
    PIECE(DownloadedImageHandler, pictureTemplate);
    PIECE(BetweenAlpha, picturesFade);
    PIECES(ScrollContentNotification, scrollHint);
    /// Canvas units for each pixel of anything but a background.
    PROPERTY(float, itemScale, 1);
    Lifetime downloads;
};

} // namespace velmora
