#include "avatar/models/BasicModelController.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/records/ProfileData.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "shell/GUIManager.h"
#include "shell/panels/PanelHost.h"
#include "ui_kit/panels/PanelController.h"

namespace velmora {

/// Stands in for the profile: loads the lady that the shell names, as the profile does, and shows her name and figure.
class ProfileStandIn : public PanelController, public Receiver<ProfileRequest> {
private:
    // A random request wins over a lady id, and a lady id over a player id. Open does not wait for
    // the answer, so the panel shows first and its contents follow.
    void Receive(const ProfileRequest& request) override {
        if (request.isRandom) {
            RandomLady();
        } else if (!request.ladyId.empty()) {
            Load("player/get/profile/by/lady/id", {{"lady_id", request.ladyId}});
        } else {
            Load("player/get/profile", {{"id", request.playerId}});
        }
        Open();
    }

    // Takes two requests in a row: the first yields just an id, which Load then uses to fetch the
    // profile. A status of "0" shows the server's message and ends the chain.
    void RandomLady() {
        WebCom::instance->Request(this, "lady/find/random", {}, [this](const Json& answer) {
            if (answer["status"].Text() == "0") return GUIManager::instance->ShowErrorPopup(answer["message"].Text());
            Load("player/get/profile/by/lady/id", {{"lady_id", answer["data"]["id"].Text()}});
        });
    }

    // The answer is checked before it is parsed. One that is no profile leaves the labels and the
    // figure as they were and shows an error.
    void Load(const std::string& route, PostFields fields) {
        WebCom::instance->Request(this, route, std::move(fields), [this](const Json& answer) {
            if (!ProfileData::IsProfile(answer)) return GUIManager::instance->ShowErrorPopup("No such lady");
            const ProfileData profile = ProfileData::Parse(answer);
            txtProfileName->SetText(profile.ladyName);
            txtLevel->SetText(std::to_string(profile.ladyLevel));
            ladyModel->LoadImageFromUrl(profile.ladyImageUrl);
        });
    }

    PIECE(Label, txtProfileName);
    PIECE(Label, txtLevel);
    PIECE(BasicModelController, ladyModel);
};

REGISTER_COMPONENT(ProfileStandIn);

/// Opens a lady by the id typed in, through the shell's openers, with the stand-in in place of the profile.
class ProfileOpenerShowcase : public Component {
private:
    void OnCreate() override {
        btnByLadyId->onClick.Connect(this, [this] { GUIManager::instance->OpenProfileByLadyId(inputId->Text()); });
        btnByPlayerId->onClick.Connect(this, [this] { GUIManager::instance->OpenProfileByPlayerId(inputId->Text()); });
        btnRandom->onClick.Connect(this, [] { GUIManager::instance->OpenRandomLadyProfile(); });
    }

    void OnStarted() override { PanelHost::profilePath = "Showcase/Social/Profile"; }
    void OnDestroy() override { PanelHost::profilePath = kProfilePath; }

    // OnDestroy restores this constant and not a saved value, so it has to follow any change of
    // the profile's usual path.
    static constexpr char kProfilePath[] = "Prefabs/Panels/Profile";

    PIECE(InputField, inputId);
    PIECE(Button, btnByLadyId);
    PIECE(Button, btnByPlayerId);
    PIECE(Button, btnRandom);
};

REGISTER_COMPONENT(ProfileOpenerShowcase);

} // namespace velmora
