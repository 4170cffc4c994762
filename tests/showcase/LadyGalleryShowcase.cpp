#include "engine/templates/Templates.h"
#include "engine/ui/InputField.h"
#include "engine/ui/controls/Button.h"
#include "social/gallery/profile/ProfileGalleryController.h"

namespace velmora {

/// Shows a lady's gallery by the ids typed in, as the profile's gallery tab shows it.
class LadyGalleryShowcase : public Component {
private:
    void OnCreate() override { btnOpen->onClick.Connect(this, &LadyGalleryShowcase::OnOpenClick); }

    void OnOpenClick() {
        if (!gallery) gallery = Templates::Create<ProfileGalleryController>(ProfileGalleryController::kTemplate, tab);
        gallery->ResetCachedPhotos();
        gallery->Receive(GalleryRequest{inputLadyId->Text(), inputPlayerId->Text()});
        gallery->Open();
    }

    PIECE(InputField, inputLadyId);
    PIECE(InputField, inputPlayerId);
    PIECE(Button, btnOpen);
    PIECE(Node, tab);
    Ref<ProfileGalleryController> gallery;
};

REGISTER_COMPONENT(LadyGalleryShowcase);

} // namespace velmora
