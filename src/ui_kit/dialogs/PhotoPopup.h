/*
 * Declares a popup for one photo that plays its transitions whenever it is enabled. A caller fills
 * it by one of the two `Set` forms, and it destroys itself once closed.
 */
#pragma once

#include <string>

#include "core/views/DownloadedImageHandler.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

/// One photo with its name, as large as the screen allows.
class PhotoPopup : public Component {
public:
    static constexpr const char* kTemplate = "Prefabs/Panels/PhotoPopup";

    void Set(const std::string& url, const std::string& photoName, Action onClose = {});
    // Needs no loading circle, as the frames are already there.
    void Set(FrameList images, const std::string& photoName, Action onClose = {});
    // Runs `onClose` at once, without waiting for the transitions to end.
    void OnPressCloseButton();

private:
    void OnCreate() override;
    void OnEnable() override { PlayTransitions(true); }

    void Describe(const std::string& photoName, Action onClose);
    void PlayTransitions(bool isOpening);

    PIECE(DownloadedImageHandler, rawImgHandler);
    PIECE(Label, txtPhotoName);
    PIECE(Node, goLoadingCircle);
    PIECES(Button, btnClose);
    PIECES(BetweenBase, transitions);
    PROPERTY(float, transitionsDiration, 0.3f);
    Action actionOnClose;
    // Never reset: a popup that has begun to close cannot be kept.
    bool isClosing = false;
};

} // namespace velmora
