/*
 * Takes the player from the new-message button to a sent message. Without a club the button opens
 * the recipient search directly; with one it slides out a holder of buttons, moved by one
 * coroutine at a time. A search result or a reply sets the selected lady and then opens the write
 * view, which records in flags where writing began. SendNewMessage reads the club flag to choose
 * between the whole club and the selected lady, so the flags have to be right before the player
 * can send.
 */
#include "social/mailbox/MessagesController.h"
#include "base/Unicode.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "shell/GUIManager.h"
#include "ui_kit/search/LadyNameSearchPanel.h"
#include "ui_kit/search/NameWithLevel.h"
#include "ui_kit/search/SearchLadyNameScrollController.h"
#include "ui_kit/texts/MarkedName.h"

// Writing: the new-message button and its holder, the search for a recipient, the write view and sending.

namespace velmora {

namespace {
// Seconds between the start of one holder button and the next: three buttons start at 0, 0.06 and
// 0.12.
constexpr double kHolderButtonsApart = 0.06;
}

void MessagesController::OnMoreClick() {
    // A click during the opening or closing is ignored, so the two routines do not move the same
    // buttons at once.
    if (btnMoreCoroutine.IsRunning()) return;
    if (!PlayerData.isInGuild) {
        tweenDots->node->SetActive(false);
        return OnCreateMessageClicked();
    }
    if (moreButtonsHolder->IsActive()) return CloseBtnMore();
    tweenDots->node->SetActive(true);
    tweenOptionsBackground->node->SetActive(true);
    btnMoreCoroutine = StartRoutine(ShowMoreHolder());
}

Routine MessagesController::ShowMoreHolder() {
    moreButtonsHolder->SetActive(true);
    PlayMoreHolderAnimations(true);
    // The whole set goes to its start before the first one plays, or buttons waiting their turn
    // would still stand where the last run left them. Positions and alphas are paired by index, so
    // there must be an alpha for each position.
    for (size_t index = 0; index < moreHolderBtnPositions.size(); ++index) {
        moreHolderBtnPositions[index]->ResetToBeginning();
        moreHolderBtnAlphas[index]->ResetToBeginning();
    }
    for (size_t index = 0; index < moreHolderBtnPositions.size(); ++index) {
        moreHolderBtnPositions[index]->PlayForward();
        moreHolderBtnAlphas[index]->PlayForward();
        co_await Seconds(kHolderButtonsApart);
    }
}

Routine MessagesController::HideMoreHolder() {
    PlayMoreHolderAnimations(false);
    for (size_t index = 0; index < moreHolderBtnPositions.size(); ++index) {
        moreHolderBtnPositions[index]->ResetToEnd();
        moreHolderBtnAlphas[index]->ResetToEnd();
    }
    // Runs from the last button to the first: with three, index takes 2, 1 and 0, and with none
    // the loop is skipped. The test comes before the decrement, which keeps the unsigned index
    // from wrapping inside the loop.
    for (size_t index = moreHolderBtnPositions.size(); index-- > 0;) {
        moreHolderBtnPositions[index]->PlayReverse();
        moreHolderBtnAlphas[index]->PlayReverse();
        co_await Seconds(kHolderButtonsApart);
    }
    // Switched off after the last pause, since an inactive holder would hide buttons still sliding
    // back. OnMoreClick and CloseBtnMore read this active state as "open".
    moreButtonsHolder->SetActive(false);
    tweenOptionsBackground->node->SetActive(false);
}

void MessagesController::CloseBtnMore() {
    // Does nothing when the holder is closed or still moving, so callers need not check first.
    if (btnMoreCoroutine.IsRunning() || !moreButtonsHolder->IsActive()) return;
    btnMoreCoroutine = StartRoutine(HideMoreHolder());
}

void MessagesController::PlayMoreHolderAnimations(bool isForward) {
    for (BetweenBase* between : std::initializer_list<BetweenBase*>{
             tweenOptionsBackground.Get(), tweenNewMessageBtn.Get(), tweenPlus.Get(), tweenDots.Get()}) {
        between->Play(isForward);
    }
}

// Recipient search

void MessagesController::OnCreateMessageClicked() {
    CloseBtnMore();
    ClearLadyNameSearchScroller();
    inputSearchLadyName->SetText("");
    searchForLadyPopup->Show();
    searchByLadyNameScrollController->onClickAction = {this, &MessagesController::OnSearchLadyNameResultClicked};
    searchByLadyNameScrollController->GetNewPrefabSize();
}

void MessagesController::ClearLadyNameSearchScroller() {
    searchByLadyNameScrollController->ClearScroller();
    searchByLadyNameScrollController->ladiesList.clear();
}

void MessagesController::SearchByLadyName() {
    // Cleared before the length check, so a name that is too short leaves an empty list and not
    // the earlier results.
    ClearLadyNameSearchScroller();
    const std::string name = inputSearchLadyName->Text();
    if (!IsLongEnoughForNameSearch(name)) return;
    goLoading->SetActive(true);
    WebCom::instance->Request(this, LadyNameSearchPanel::kRoute, {{"name", name}},
                              &MessagesController::SearchByLadyNameDone, HidesLoading());
}

void MessagesController::SearchByLadyNameDone(const Json& answer) {
    // The popup may have closed while the search was on its way; the answer is then dropped.
    if (!searchForLadyPopup->node->IsActive()) return;
    searchByLadyNameScrollController->ShowAnswer(answer);
}

void MessagesController::OnSearchLadyNameResultClicked(const LadySearchResultData& ladyResultData) {
    selectedLadyName = ladyResultData.ladyName;
    selectedLadyId = ladyResultData.ladyId;
    if (searchForLadyPopup->node->IsActive()) searchForLadyPopup->Hide();
    OpenCreateNewMessage();
}

// The write view

void MessagesController::OpenCreateNewMessage() {
    // Clearing the club flag too keeps a message that shows one lady as its recipient from going to the whole club.
    isWritingNewMessage = isDirectReplyingToMessage = isReplyingToMessagePreview = isWritingGuildMessage = false;
    CloseBtnMore();
    // The view that was open decides the flag and the header: the main menu means a new message,
    // the list a direct reply, the preview a reply from there. That view is hidden to make room,
    // and at most one of the three flags is set.
    if (goMainMenu->IsActive()) {
        goMainMenu->SetActive(false);
        btnBack->node->SetActive(true);
        isWritingNewMessage = true;
        SetHeader("messages_write_message_title");
    } else if (goMessagesParent->IsActive()) {
        goMessagesParent->SetActive(false);
        isDirectReplyingToMessage = true;
        SetHeader("messages_reply");
    } else if (personalMessagePreview->IsActive()) {
        personalMessagePreview->SetActive(false);
        isReplyingToMessagePreview = true;
        SetHeader("messages_reply");
    }
    goWriteMessageParent->SetActive(true);
    inpWriteMessage->SetText("");
    inpWriteMessage->SetLimit(MessageMaxSymbols);
    txtWriteMsgPlayerName->SetText(Translate("messages_message_to", MarkedName(selectedLadyName)));
    ShowCharactersLeft();
    inpWriteMessage->Focus();
}

void MessagesController::OnWriteClubMessageClicked() {
    CloseBtnMore();
    isWritingNewMessage = isDirectReplyingToMessage = isReplyingToMessagePreview = false;
    goMainMenu->SetActive(false);
    btnBack->node->SetActive(true);
    isWritingGuildMessage = true;
    SetHeader("messages_write_message_title");
    goWriteMessageParent->SetActive(true);
    inpWriteMessage->SetText("");
    // A limit of 0 is what OnWriteMessageInputValueChanged reads as "no counter", which is why the
    // label is cleared too.
    inpWriteMessage->SetLimit(0);
    txtWriteMsgPlayerName->SetText(Translate("messages_club_message_to", MarkedName(PlayerData.guildName)));
    txtWriteMsgCharactersLeft->SetText("");
    inpWriteMessage->Focus();
}

void MessagesController::OnWriteMessageInputValueChanged(const std::string&) {
    if (inpWriteMessage->Limit() != 0) ShowCharactersLeft();
}

void MessagesController::ShowCharactersLeft() {
    // Counted in UTF-16 units, so a common smiley emoji takes two: "hi" followed by one uses 4.
    const int used = Utf16Length(inpWriteMessage->Text());
    txtWriteMsgCharactersLeft->SetText(Translate("messages_new_chars_left", MessageMaxSymbols - used));
}

void MessagesController::SendNewMessage() {
    // A second click while a message is on its way is dropped; both requests below are given
    // isSending to hold for this.
    if (isSending) return;
    const std::string text = inpWriteMessage->Text();
    if (text.empty()) return GUIManager::instance->ShowErrorPopup(Translate("messages_empty_warning"));
    if (isWritingGuildMessage) {
        WebCom::instance->Request(this, "guilds/send/massmessage", {{"message", text}},
                                  &MessagesController::OnNewClubMessageSendCallback, {.holding = isSending});
    } else {
        WebCom::instance->Request(this, "messages/personal/send", {{"ladyId", selectedLadyId}, {"message", text}},
                                  &MessagesController::OnNewMessageSendCallback, {.holding = isSending});
    }
}

void MessagesController::OnNewMessageSendCallback(const Json& answer) {
    // A refusal leaves the text in the box, so the player can try again without retyping.
    if (ShowRefusal(answer)) return;
    NotifyMessage(answer);
    inpWriteMessage->SetText("");
    isDirectReplyingToMessage = isReplyingToMessagePreview = personalMessagePreviewed = isWritingNewMessage = false;
    goWriteMessageParent->SetActive(false);
    OpenSentMessages();
}

void MessagesController::OnNewClubMessageSendCallback(const Json& answer) {
    if (ShowRefusal(answer)) return;
    NotifyMessage(answer);
    inpWriteMessage->SetText("");
    // The club flag is still set when OnBackClick runs, whereas the personal path clears its own
    // flags and goes on to the sent messages.
    OnBackClick();
}

} // namespace velmora
