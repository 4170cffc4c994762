/*
 * Declares the controller of the apartment scene, which owns both a viewer and an editor and turns
 * exactly one of them on in OnStarted. The public pieces are there for code outside the
 * controller, such as the tutorial, while room choice and button handling stay private.
 */
#pragma once

#include "home/apartment/ApartmentEditor.h"
#include "home/apartment/RoomCamera.h"
#include "home/apartment/RoomViewer.h"
#include "home/apartment/floors/FloorPopupController.h"
#include "home/apartment/income/ApartmentIncome.h"

namespace velmora {

/// The scene "Apartment": the player furnishes her own, or looks at the one that `ApartmentData` names.
class ApartmentController : public Component {
public:
    // Filled in OnCreate, so it is empty until a first controller has been created.
    static inline Ref<ApartmentController> instance;

    /// Leaves only the inventory of the footer's buttons.
    void TutorialDisableButtons();

    // Present in view mode as well, but switched off there.
    PIECE(ApartmentEditor, editor);
    PIECE(ApartmentIncome, income);

    // What the tutorial points at.
    Node* rectTutorialChairsCategory() const { return editor->storageController->CategoryCell(FurnitureType::Chairs); }
    PIECE(Node, rectBottomPanel);
    PIECE(Node, rectBtnInventory);
    PIECE(Node, rectBtnSave);
    PIECE(Node, transformBtnCollectIncome);
    PIECE(Node, transformBtnOpenIncomePopup);
    PIECE(Node, transformBtnCloseIncomePopup);
    PIECE(ScrollView, RoomEditScroller);

private:
    void OnCreate() override;
    void OnStarted() override;
    void OnFrame() override;

    void GetApartmentInfo();
    void OnApartmentInfoDone(const Json& answer);
    void OnRoomClick(const RoomAddress& address);
    // The common end of every room change: the default room, a click and a confirmed switch.
    void ShowRoom(const RoomAddress& address);
    void KeepCurrentRoom();

    void OnClickTakePhoto();
    void OnClickOpenTalents();
    void OnStoreClick();
    void OnClickSceneBackButton();

    PIECE(RoomViewer, viewer);
    PIECE(RoomCamera, camera);
    PIECE(FloorPopupController, floorController);
    PIECE(Button, btnApartment);
    PIECE(Button, btnFooterApartment);
    PIECE(Button, btnFooterCamera);
    PIECE(Button, btnFooterStore);
    PIECE(Button, btnTalents);
    PIECE(Button, sceneBackButton);
    PROPERTY(std::string, audioMusic, "");
    PROPERTY(std::string, audioAmbient, "");

    // Never empty after OnStarted, which puts the player's own id in when ApartmentData names no
    // one.
    std::string ladyID;
    bool isOwnApartment = false;
    // Not simply the opposite of isOwnApartment: she can view her own apartment without editing
    // it, while another lady's is always in view mode.
    bool isViewMode = false;
};

} // namespace velmora
