#pragma once

#include <filesystem>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace velmora {

struct SocialResult;

/// Fetches a picture of the player's, from her device or from her Facebook profile.
class AvatarImport : public Component {
public:
    void FromGallery();
    void FromFacebook();

    Signal<TexturePtr> onImported;

private:
    void OnPicked(const std::filesystem::path& path);
    void OnFacebookLogin(const SocialResult& result);
    void OnGraphAnswer(const SocialResult& result);
};

} // namespace velmora
