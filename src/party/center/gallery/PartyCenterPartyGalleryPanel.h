#pragma once

#include <string>

#include "core/net/TapGuard.h"
#include "party/center/records/PartyCenterPartyPhotoData.h"
#include "ui_kit/animators/Betweens.h"
#include "ui_kit/lists/RecycledListController.h"
#include "ui_kit/panels/PanelController.h"

namespace velmora {

/// A party's album, two photos to a row, any of which she can look at large or keep in her own gallery.
class PartyCenterPartyGalleryPanel : public PanelController {
public:
    void OpenGallery(const std::string& partyId);
    void OnGoToTopClick();
    void OnBackClick();
    void SavePhotoToPersonalGallery(const std::string& photoId);

    std::string partyId;

private:
    void OnCreate() override;
    void OnPhotosReceived(const Json& answer);
    void OnScrollChange();
    void OnPhotoSaved(const Json& answer);
    void ShowGoToTopButton();
    void HideGoToTopButton();

    PIECE(ListView, photosScroller);
    PIECE(Node, goLoading);
    PIECE(Button, btnGoToTop);
    PIECE(BetweenAlpha, tweenAlphaGoToTopBtn);
    PIECE(Button, btnBack);

    RecycledListController<PartyCenterPartyPhotoRow> photos;
    bool isGoToTopBtnShown = false;
    TapGuard isSaving;
    Lifetime answers;
};

} // namespace velmora
