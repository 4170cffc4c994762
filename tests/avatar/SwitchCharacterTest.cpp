#include "avatar/browsing/SwitchCharacter.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "support/core/CoreTest.h"
#include "support/engine/TestTemplates.h"

namespace velmora {
namespace {

struct Access {
    bool boyfriendWardrobe = false;
    bool boyfriendSalon = false;
    bool petWardrobe = false;
};

class SwitchCharacterTest : public CoreTest {
protected:
    /// The lady's side of the scene, with a pet; the options shown, and "-" for a hidden switcher.
    std::string Offered(const std::string& scene, Access access) {
        PlayerData.boyfriendWardrobeAccess = access.boyfriendWardrobe;
        PlayerData.boyfriendBeautySalonAccess = access.boyfriendSalon;
        PlayerData.petHasWardrobeAccess = access.petWardrobe;
        PlayerData.hasPet = true;
        StaticData.storeType = StoreType::Lady;
        templates.Write("Scenes/" + scene,
                        R"(<Node><Use name="switcher" template="Prefabs/Browsing/CharacterSwitcher"/></Node>)");
        Scenes::Current().Load(scene);
        Step(2);
        if (!IsShown("switcher")) return "-";
        std::string shown;
        for (const char* option : {"Boy", "Pet"})
            if (IsShown(std::string("switcher/") + option)) shown += option;
        return shown;
    }

    TestTemplates templates;
};

TEST_F(SwitchCharacterTest, TheSceneAllowsTheSwitchByTheAccessThatItsCharactersNeed) {
    const Access none, boy{.boyfriendWardrobe = true}, salon{.boyfriendSalon = true},
        boyAndSalon{.boyfriendWardrobe = true, .boyfriendSalon = true}, pet{.petWardrobe = true};
    for (const auto& [scene, access, offered] : {
             // A pet without clothes to put on is no reason to switch.
             std::tuple{"Wardrobe", none, "-"},
             {"Wardrobe", pet, "Pet"},
             {"Wardrobe", boy, "BoyPet"},
             {"MallStore", none, "-"},
             {"MallStore", pet, "Pet"},
             {"MallStore", boy, "BoyPet"},
             // The salon asks for the boyfriend's access to it as well, and never offers the pet.
             {"BeautySalon", boy, "-"},
             {"BeautySalon", pet, "-"},
             {"BeautySalon", salon, "-"},
             {"BeautySalon", boyAndSalon, "Boy"},
             // Elsewhere she switches to whomever she has.
             {"Elsewhere", none, "Pet"},
         }) {
        EXPECT_EQ(Offered(scene, access), offered)
            << scene << access.boyfriendWardrobe << access.boyfriendSalon << access.petWardrobe;
    }
}

} // namespace
} // namespace velmora
