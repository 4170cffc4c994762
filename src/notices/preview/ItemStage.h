#pragma once

#include <map>
#include <string>
#include <vector>

#include "avatar/models/ModelPartsController.h"
#include "avatar/models/PetModelController.h"
#include "core/net/PostFields.h"
#include "core/state/records/ItemsPreviewType.h"
#include "notices/preview/PictureStage.h"

namespace velmora {

/// Shows items on whoever would wear them, or as pictures: "Prefabs/Panels/Parts/PreviewStage". Each showing replaces
/// the last.
class ItemStage : public Component {
public:
    /// From the server's records. Throws when one is malformed.
    void Show(ItemsPreviewType type, const Json::List& items);
    void ShowLadyClothes(const std::vector<WearPtr>& clothes);
    /// The layers of a flat figure, or for the other kinds the first picture alone.
    void ShowFlat(ItemsPreviewType type, std::vector<std::string> paths);
    void ShowPictures(std::vector<std::string> paths, bool isBackground = false);
    void Clear();
    /// Has the next showing ask the server again what the lady and the boyfriend look like.
    void ForgetLooks() { looks.clear(); }

    /// The waiting has begun or ended. It ends however the requests do.
    Signal<bool> onLoading;

private:
    /// What a preview puts on a person.
    struct Outfit {
        std::vector<WearPtr> clothes = {};
        std::vector<AppearancePtr> features = {};
    };

    void OnDisable() override { SetLoading(false); }

    void ShowPerson(Ref<ModelPartsController> person, const Outfit& outfit);
    void Dress(ModelPartsController& person, const Json& look, const Outfit& outfit);
    void ShowPet(const Json::List& items);
    void Request(const std::string& route, PostFields fields, const std::function<void(const Json&)>& handler);
    void RevealWhenDrawn(LayeredModel& model);
    void Zoom(bool isZoomed);
    void SetLoading(bool value);
    Action EndLoading();

    PIECE(Node, figures);
    PIECE(ModelPartsController, ladyModel);
    PIECE(ModelPartsController, boyModel);
    PIECE(PetModelController, petModel);
    PIECE(ModelController, flatLady);
    PIECE(ModelController, flatBoy);
    PIECE(ModelController, flatPet);
    PIECE(PictureStage, pictures);
    PIECE(Node, floor);
    PROPERTY(float, faceScale, 2);
    PROPERTY(Vec2, facePosition, {});

    /// The server's answers by route: what each person looks like without the previewed items.
    std::map<std::string, Json> looks;
    Lifetime showing;
    bool isLoading = false;
};

} // namespace velmora
