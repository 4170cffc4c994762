/*
 * Shows the lady, the boy and the pet as layered and as flat figures, next to the controls that
 * change them or browse their clothes. OnCreate connects the controls and OnStarted then loads the
 * figures, so the handlers are in place before anything can finish loading. The lady reports back
 * through callbacks, which write the load time and the status to labels. The strip and the panel's
 * grid draw on the same list of categories.
 */
#include <chrono>

#include "avatar/browsing/CategoryList.h"
#include "avatar/browsing/DraggablePanel.h"
#include "avatar/browsing/PetsShopList.h"
#include "avatar/browsing/SwitchCharacter.h"
#include "avatar/models/BoyModelController.h"
#include "avatar/models/LadyModelController.h"
#include "avatar/models/ModelPartsController.h"
#include "avatar/models/PetModelController.h"
#include "base/EnumNames.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "engine/ui/graphics/Group.h"

namespace velmora {

/// The three layered figures, the flat ones and the pieces that browse their clothes.
class FiguresShowcase : public Component {
    void OnCreate() override {
        // Gives the player a pet and access to the boyfriend's wardrobe before OnStarted loads
        // those figures.
        PlayerData.hasPet = PlayerData.boyfriendWardrobeAccess = true;
        btnTan->onClick.Connect(this, &FiguresShowcase::ChangeTan);
        btnReload->onClick.Connect(this, &FiguresShowcase::LoadLady);
        // The alpha is set on the group of the lady's node, so her layers fade as one figure.
        btnFade->onClick.Connect(this, [this] { lady->node->group->SetAlpha(0.5f); });
        btnUndress->onClick.Connect(
            this, [this] { lady->VisibilityBy(ModelController::ModelWearTag, "", isDressed = !isDressed); });
        btnPets->onClick.Connect(this, [this] {
            petsShopList->popupController->Show();
            petsShopList->PopulatePetsList(false);
        });
        characterSwitcher->onSwitch.Connect(this, [this](StoreType character) {
            // The new store is written to the shared state before BindButtons, which is not told
            // the character by argument.
            StaticData.storeType = character;
            characterSwitcher->BindButtons();
            txtStatus->SetText(std::string(EnumName(character)));
        });

        draggablePanel->isCategoryPanelOn = true;
        // The grid is filled each time the panel opens, whereas the strip is filled once in
        // OnStarted.
        draggablePanel->OnOpenCategoriesContainer = {this, [this] { categoryGrid->ShowClothes(Categories()); }};
        draggablePanel->OnClickClosePanel = {this, [this] { txtStatus->SetText("Closed"); }};
        // Choosing a category in the grid also puts the panel away.
        categoryGrid->onClick.Connect(this, [this] { draggablePanel->HidePanel(); });
    }

    void OnStarted() override {
        LoadLady();
        boy->LoadModel(true, false);
        pet->LoadPet(true, false);
        flatLady->BasicLoad("7");
        flatBoy->BasicLoad();
        flatPet->BasicLoad("2");
        categoryStrip->ShowClothes(Categories());
    }

    // Twelve categories with fixed ids, which are turned into text for the record. Only 17,
    // "Tops", counts as not yet seen, so one entry differs from the rest.
    static std::vector<CategoryItemData> Categories() {
        const std::pair<int, const char*> names[] = {
            {9, "Dresses"}, {17, "Tops"}, {19, "Skirts"},    {14, "Trousers"}, {7, "Coats"},  {18, "Shoes"},
            {2, "Bags"},    {12, "Hats"}, {13, "Necklaces"}, {10, "Earrings"}, {8, "Tiaras"}, {63, "Swimwear"}};
        std::vector<CategoryItemData> categories;
        for (const auto& [id, name] : names)
            categories.push_back({.id = std::to_string(id), .isSeen = id != 17, .translatedName = name});
        return categories;
    }

    // Serves both the first load and btnReload. The callback is replaced on each call and carries
    // its own start time.
    void LoadLady() {
        txtStatus->SetText("Loading");
        lady->onModelLoaded = {
            this, [this, start = std::chrono::steady_clock::now()] {
                const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
                txtLoadTime->SetText(fmt::format("{} layers in {:.0f} ms", lady->node->ChildCount(), taken.count()));
                txtStatus->SetText("Loaded");
            }};
        lady->LoadModel(true, false);
    }

    void ChangeTan() {
        // Changes a clone, so the lady's current tan record stays as it is until the update is
        // applied. The lookup needs a Tan entry, so her appearances must have been loaded by then.
        const AppearancePtr tan = CloneOf(lady->appearancesData.at(AppearanceType::Tan));
        tan->num = tan->bodyColor = "5";
        // Set before the update starts, or a tan that is ready at once would go unreported.
        lady->onLoadTan = {this, [this] { txtStatus->SetText("Tanned"); }};
        lady->UpdateAppearanceByTan(tan);
    }

    PIECE(ModelPartsController, lady);
    PIECE(ModelPartsController, boy);
    PIECE(PetModelController, pet);
    PIECE(LadyModelController, flatLady);
    PIECE(BoyModelController, flatBoy);
    PIECE(PetModelController, flatPet);
    PIECE(SwitchCharacter, characterSwitcher);
    PIECE(DraggablePanel, draggablePanel);
    PIECE(CategoryList, categoryStrip);
    PIECE(CategoryList, categoryGrid);
    PIECE(Button, btnTan);
    PIECE(Button, btnUndress);
    PIECE(Button, btnFade);
    PIECE(Button, btnReload);
    PIECE(Button, btnPets);
    PIECE(PetsShopList, petsShopList);
    PIECE(Label, txtStatus);
    PIECE(Label, txtLoadTime);
    bool isDressed = true;
};

REGISTER_COMPONENT(FiguresShowcase);

} // namespace velmora
