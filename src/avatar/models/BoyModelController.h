#pragma once

#include "avatar/models/ModelController.h"

namespace velmora {

/// A flat boyfriend, "Prefabs/Models/FlatBoy". The pictures of the player's own are kept from screen to screen.
class BoyModelController : public ModelController {
public:
    /// Forgets the kept pictures, as after a break-up. Logging out does so by itself.
    static void DisposeModel();

    /// Always the player's own boyfriend.
    void BasicGetImagesRequest(const std::string& id) override;

private:
    void LoaderCountFinish() override;
    void CancelPictures() override;
    void OnBoyfriendAnswer(const Json& boyfriend);
    void ShowCache();
    void FillCache();

    bool isLoadingOwn = false;
};

} // namespace velmora
