/*
 * Brings in a picture by one of two asynchronous paths and hands it on as a texture through
 * onImported. The gallery path decodes and shrinks the picked file here; the Facebook path runs
 * from login to a Graph request for the picture's address and then to the download. Each callback
 * starts the next step only when its own has succeeded, so a run that is cancelled or fails ends
 * without the signal.
 */
#include "account/settings/profile/AvatarImport.h"

#include "account/sign_in/social/FacebookDialogue.h"
#include "base/Log.h"
#include "core/net/WebCom.h"
#include "platform/Platform.h"
#include "platform/pictures/PictureCodec.h"
#include "platform/services/PhotoPicker.h"
#include "shell/GUIManager.h"

namespace velmora {
namespace {

// Applies to gallery pictures; one from Facebook is passed on at the size it arrives in.
constexpr int kLongestSide = 512;

void ShowFacebookFailure() {
    GUIManager::instance->ShowErrorPopup("Error getting your Facebook avatar.");
}

} // namespace

REGISTER_COMPONENT(AvatarImport);

void AvatarImport::FromGallery() {
    const auto permission =
        Platform::Current().photoPicker.PickImage("Select an image", {this, &AvatarImport::OnPicked});
    Log::Info("Permission result: {}", permission == PhotoPicker::Permission::Granted ? "Granted" : "Denied");
}

void AvatarImport::OnPicked(const std::filesystem::path& path) {
    // An empty path ends the import with neither a message nor a signal.
    if (path.empty()) return;
    Log::Info("Image path: {}", path.string());
    const DecodedPicture picture = DecodePictureFile(path);
    if (!picture) return Log::Info("Couldn't load texture from {}", path.string());
    // Only the first frame is used, so an animated picture comes in as a still.
    onImported(Texture::Create(ShrinkToFit(picture.frames.front().picture.ToBitmap(), kLongestSide)));
}

void AvatarImport::FromFacebook() {
    WhenFacebookIsReady({this, [this] { LogInToFacebook({this, &AvatarImport::OnFacebookLogin}); }});
}

void AvatarImport::OnFacebookLogin(const SocialResult& result) {
    if (!result.Succeeded()) return;
    // With redirect=false Graph answers with JSON that holds the address, which OnGraphAnswer
    // reads from data.url, rather than with the picture itself.
    Platform::Current().social.GraphGet("me/picture?redirect=false&width=1000", {this, &AvatarImport::OnGraphAnswer});
}

void AvatarImport::OnGraphAnswer(const SocialResult& result) {
    if (!result.error.empty()) {
        Log::Error("The Graph request failed: {}", result.error);
        return ShowFacebookFailure();
    }
    const std::string url = Json::Parse(result.rawResult)["data"].TryGetString("url");
    if (result.isCancelled || url.empty()) return;
    const auto onPicture = [this](const SpritePtr& picture) {
        // A download that failed arrives blank, and is nothing to crop.
        const bool isBlank = !picture || picture->texture->OpaqueBounds().IsEmpty();
        isBlank ? ShowFacebookFailure() : onImported(picture->texture);
    };
    WebCom::instance->TextureRequest(this, url, onPicture, {.busy = true, .blankOnTimeout = true});
}

} // namespace velmora
