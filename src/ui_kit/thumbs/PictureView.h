#pragma once

#include <string>

#include "core/views/DownloadedImageHandler.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

/// A downloaded picture that shows a spinner until it comes and then fades in, as in "Kit/Pictures/Picture".
class PictureView : public Component {
public:
    /// Safe in a reused cell. An empty path leaves the view blank.
    void Load(const std::string& uri, Action onShown = {});
    void Show(FrameList frames);
    void Clear() { Load(""); }
    const FrameList& Frames() const { return imageHandler->Sprites(); }

    PIECE(DownloadedImageHandler, imageHandler);

private:
    PIECE(Node, goPictureLoading);
    PIECE(BetweenAlpha, pictureFade);
    /// What is shown or on its way, so that filling a cell again does not make it blink.
    std::string address;
};

} // namespace velmora
