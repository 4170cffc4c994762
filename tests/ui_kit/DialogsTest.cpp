/*
 * Answers and closes dialogs in ways that could run a callback twice or leave a dialog standing,
 * then checks what was noted and that the dialog is gone.
 */
#include "support/ui_kit/KitTest.h"
#include "ui_kit/dialogs/ConfirmationPopupController.h"
#include "ui_kit/dialogs/PhotoPopup.h"
#include "ui_kit/panels/PanelController.h"

namespace velmora {

using DialogsTest = KitTest;

TEST_F(DialogsTest, OnlyTheFirstAnswerCountsAndTheDialogGoesEvenIfItThrows) {
    const Ref dialog = Templates::Create<ConfirmationPopupController>(ConfirmationPopupController::kTemplate, Root());
    dialog->agreeText->SetText("Shop");
    const auto agree = [this] {
        heard += 'y';
        throw std::runtime_error("broken");
    };
    dialog->Show("Sure?", {owner, agree}, Note('n'), " ");
    RunFor(0.5);
    EXPECT_EQ(dialog->agreeText->Text(), "Shop");

    // The callback notes y and then throws, and the error passes out through OnClickOk. The answer
    // must count as given by then, or the next two clicks would add to heard.
    EXPECT_ANY_THROW(dialog->OnClickOk());
    dialog->OnClickOk();
    dialog->OnClickCancel();
    RunFor(0.5);
    EXPECT_EQ(heard, "y");
    EXPECT_FALSE(dialog);
}

TEST_F(DialogsTest, APhotoClosedTwiceBeforeItArrivesCallsBackOnce) {
    const Ref photo = Templates::Create<PhotoPopup>(PhotoPopup::kTemplate, Root());
    photo->Set("img/photo.jpg", "Gala", Note('c'));
    photo->OnPressCloseButton();
    photo->OnPressCloseButton();
    RunFor(0.5);
    Answer("photo.jpg", "", 404);
    EXPECT_EQ(heard, "c");
    EXPECT_FALSE(photo);
}

TEST_F(DialogsTest, TheFramesCloseByTheirOwnButtons) {
    const Ref panel = Create<PanelController>(R"(<Use template="Kit/Dialogs/Panel" controller="PanelController"/>)");
    const Ref popup = Create<PopupController>(R"(<Use template="Kit/Dialogs/Dialog" onClose="Destroy"/>)");
    panel->Open();
    popup->Show();
    // The popup was shown last and is closed first. The half second before each tap lets the
    // opening or closing before it play out.
    for (Button* close : {popup->btnClose, panel->btnClose}) {
        RunFor(0.5);
        fingers.Tap(close->node);
    }
    RunFor(0.5);
    EXPECT_FALSE(popup);
    EXPECT_FALSE(panel);
}

} // namespace velmora
