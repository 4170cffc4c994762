#pragma once

#include <map>
#include <string>

#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "party/planning/PartyPlanningStepPanel.h"
#include "party/planning/views/WindowDialogs.h"
#include "ui_kit/animators/Betweens.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

/// The invitation card step: she writes a title and a message on one of the server's card papers, under her
/// picture and her fiance's and the party's start, and saves the card; the same panel edits a saved card.
class PartyPlanningStepCreateInvitations : public PartyPlanningStepPanel {
public:
    void OnCreateInvitatonClick();
    /// The first background's button also opens the chooser while it is closed.
    void OnBgBtnChangeClick(int backgroundNum);
    void OpenChangeBgButtons();
    void CloseChangeBgButtons();
    void OnInvitationTitleChange(const std::string& title);
    void OnInvitationMessageChange(const std::string& msg);
    void SaveInvitation();

    /// A card text that reads as a boolean counts as none.
    static std::string CardText(const Json& value);

    std::map<int, std::string> invitationBackgrounds;
    int selectedBackgroundId = 1;

private:
    void OnCreate() override;
    void OnStarted() override;
    void OnDisable() override;
    void OnDetach() override;
    void OnGetStepDataDone(const Json& answer) override;
    void OnSaveDone(const Json& answer);
    void LoadBackground();
    /// Each chooser button shows its paper.
    void ShowPapers();
    void OnPictureShown(bool isBackground);
    bool IsChooserOpen() const { return goChangeBackgroundButtons->IsActive(); }
    Routine ShowChangeBgButtons();
    Routine HideChangeBgButtons();

    PIECE(Label, txtInvitationTitle);
    PIECE(Label, txtInvitationDesc);
    PIECE(Label, txtInvitationBtn);
    PIECE(Button, btnCreateInvitation);
    PIECE(PopupController, invitationPopup);
    WindowDialogs windowDialogs;
    PIECE(Node, goInvitationLoading);
    PIECE(Node, goChangeBackgroundButtons);
    PIECE(Node, goChangeBgBtnsPen);
    /// Each chooser button's slide and fade, in the chooser's order.
    PIECES(BetweenPosition, changeBgBtnPositions);
    PIECES(BetweenAlpha, changeBgBtnAlphas);
    /// The background buttons: their names end in their background's id.
    PIECES(Button, btnBackgrounds);
    PIECE(PictureView, invitationBackground);
    PIECE(InputField, inputInvitationTitle);
    PIECE(Node, goInvitationTitlePen);
    PIECE(InputField, inputInvitationMessage);
    PIECE(Node, goInvitationMessagePen);
    PIECE(PictureView, imgInvitationLady);
    PIECE(PictureView, imgInvitationBoyfriend);
    PIECE(Label, txtInvitationDate);
    PIECE(Button, btnSaveInvitation);

    RoutineHandle changeBgBtnsRoutine;
    bool isLadyShown = false;
    bool isBoyfriendShown = false;
};

} // namespace velmora
