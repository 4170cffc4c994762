#pragma once

#include <string>

#include "base/Json.h"
#include "engine/scene/Component.h"

namespace velmora {

class BasicModelController;
class Button;
class LoadingSparkleController;
class PetModelController;
class PinScript;
struct ProfileData;

/// The lady, her boyfriend and her pet in the room, each of them a button, and the marks over their heads.
class HomeFigures : public Component {
public:
    void Show(const ProfileData& profile);
    /// Marks the companions that a profile answer says are waiting for her, and tells whether there is one.
    bool ShowWishes(const Json& answer);

    PIECE(Button, btnLadyWardrobe);
    PIECE(Button, btnBoyWardrobe);
    PIECE(Button, btnPet);
    PIECE(PetModelController, petModelController);
    PIECE(PinScript, pinActionPets);
    PIECE(Node, boyActionObject);

private:
    void ShowPicture(BasicModelController& model, LoadingSparkleController& sparkle, const std::string& url);
    void ShowBoyfriend(const std::string& url);
    void ShowPet(const ProfileData& profile);

    PIECE(BasicModelController, ladyModelController);
    PIECE(BasicModelController, boyModelController);
    PIECE(LoadingSparkleController, ladySparkle);
    PIECE(LoadingSparkleController, boySparkle);
    PIECE(LoadingSparkleController, petSparkle);
    PIECE(Node, boyActionKiss);
    PIECE(Node, boyActionBag);
    PIECE(Node, boyActionPhone);
    /// Stands on the empty cushion.
    PIECE(Node, newPet);
};

} // namespace velmora
