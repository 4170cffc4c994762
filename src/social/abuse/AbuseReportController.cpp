/*
 * Runs an abuse report from opening to sending. A request fixes the kind of report and starts an
 * empty choice; the reasons then come from the process-wide cache or from the server, and each
 * becomes a row. Pressing a part opens the reason page, and pressing a reason records or withdraws
 * it in the choice object, which also answers whether the report can be sent. Sending turns the
 * choice into form fields, and the answer is handled even when the panel has gone.
 */
#include "social/abuse/AbuseReportController.h"

#include "base/Unicode.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "core/views/ViewUtilities.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(AbuseReportController);

namespace {

/// The server's reasons, value to text, for the rest of the process, and the language they are in.
OrderedMap<std::string, std::string> staticOptions;
std::string optionsLang;

} // namespace

std::string AbuseReportController::ShortMessage(const std::string& message) {
    // The length is counted in UTF-16 units, not bytes: a message of 500 passes unchanged, one of
    // 501 is cut to a prefix of 500 with three dots after it.
    constexpr int kMax = static_cast<int>(MaxMessageLength);
    if (Utf16Length(message) <= kMax) return message;
    return Utf16Prefix(message, kMax) + "...";
}

void AbuseReportController::OnCreate() {
    PanelController::OnCreate();
    btnSubmit->onClick.Connect(this, &AbuseReportController::OnSubmitReportClick);
    goBackButton->onClick.Connect(this, &AbuseReportController::OnBackToMainPanelClick);
    for (AbuseReasonView* part : reasonViews) {
        part->button->onClick.Connect(this, [this, view = Ref(part)] {
            if (view) OnChooseReasonClick(*view);
        });
    }
    // The template stays hidden; Bind switches on each copy that AddReasonRow makes.
    abuseOptionPrefab->SetActive(false);
}

void AbuseReportController::Receive(const AbuseReportRequest& opened) {
    request = opened;
    reportType = request.reportType;
    choice = AbuseReasonChoice(reportType == ReportType::Profile);
    btnSubmit->SetInteractable(false);
    // Both pages are hidden before the reasons are fetched. With a filled cache
    // GetAbuseReasonsData shows the main page at once, and hiding it later would undo that. The
    // report type has to be set earlier still, since LoadView and ManagePanels read it.
    goReportPanel->SetActive(false);
    goChooseReasonPanel->SetActive(false);
    goBackButton->SetActive(false);
    LoadView();
    GetAbuseReasonsData();
    Open();
}

void AbuseReportController::LoadView() {
    const bool isProfile = reportType == ReportType::Profile;
    Translation::SetText(txtSelectReason,
                         Translate(isProfile ? "report_profile_select_reason" : "report_message_select_reason"));
    if (!isProfile) {
        const bool isMessage = reportType == ReportType::Message;
        txtComment->SetRich(!isMessage);
        txtComment->SetText(isMessage ? ShortMessage(request.text) : request.text);
        txtCommentLadyName->SetText(request.ladyName);
    }
    goReportProfileObjects->SetActive(isProfile);
    goReportCommentObjects->SetActive(!isProfile);
}

// closeAll hides both pages whatever openOptions says. So (false, true) shows neither while the
// reasons load, (false, false) shows the main page, and (true, false) the reason page with its
// back button.
void AbuseReportController::ManagePanels(bool openOptions, bool closeAll) {
    goReportPanel->SetActive(!openOptions && !closeAll);
    goChooseReasonPanel->SetActive(openOptions && !closeAll);
    goBackButton->SetActive(openOptions && !closeAll);
    const char* header = openOptions                         ? "abuse_report_selectReason"
                         : reportType == ReportType::Profile ? "abuse_report_profile_header"
                                                             : "abuse_report_message_header";
    Translation::SetText(txtHeaderText, Translate(header));
}

// Reasons

void AbuseReportController::GetAbuseReasonsData() {
    // The cached texts are translations, so a cache in another language counts as empty: after a
    // list loaded in "en", a switch to "de" asks the server again.
    if (staticOptions.empty() || optionsLang != PlayerData.lang) {
        ManagePanels(false, true);
        goLoadingCircle->SetActive(true);
        // The report comes back however the request ends, without reasons to choose when none came.
        WebCom::instance->Request(this, "abuse/get/reasons", {}, &AbuseReportController::OnReasonsDone,
                                  {.onEnd = {this, [this] {
                                                 goLoadingCircle->SetActive(false);
                                                 ManagePanels(false, false);
                                             }}});
        return;
    }
    for (const auto& [value, text] : staticOptions) {
        if (value != "0") AddReasonRow(value, text);
    }
    ManagePanels(false, false);
}

void AbuseReportController::OnReasonsDone(const Json& answer) {
    if (IsRefusal(answer)) NotifyMessage(answer);
    if (!answer["reasons"].IsList()) return;
    // The language is noted only once a list has come. An answer without one leaves the cache as
    // it was, so another opening in this language asks again.
    optionsLang = PlayerData.lang;
    staticOptions = {};
    for (const Json& reason : answer["reasons"].Items()) {
        const std::string value = reason["value"].Text();
        if (value == "0") continue;
        AddReasonRow(value, reason["translation"].Text());
        staticOptions[value] = reason["translation"].Text();
    }
}

void AbuseReportController::AddReasonRow(const std::string& value, const std::string& text) {
    auto* row = Utilities::AddChild(trOptionContainer, Ref(abuseOptionPrefab.Get()));
    row->Bind(value, text);
    row->button->onClick.Connect(this, [this, view = Ref(row)] {
        if (view) OnReasonOptionClick(*view);
    });
    optionsWithId.emplace_back(row);
}

// Null when no reason is chosen or no row carries it; ShowReasonCheck then has nothing to mark.
AbuseOptionView* AbuseReportController::SelectedOptionView() {
    const std::optional<std::string>& reason = choice.SelectedReason();
    if (!reason) return nullptr;
    for (const Ref<AbuseOptionView>& option : optionsWithId) {
        if (option && option->Id == *reason) return option.Get();
    }
    return nullptr;
}

void AbuseReportController::ShowReasonCheck(bool shown) {
    if (AbuseOptionView* selected = SelectedOptionView()) selected->Select(shown);
}

// Choosing

void AbuseReportController::OnChooseReasonClick(AbuseReasonView& reasonView) {
    // The old check has to go before ChoosePart, which may replace the reason by which the checked
    // row is found. The second call marks the new part's reason, if it has one.
    ShowReasonCheck(false);
    choice.ChoosePart(reasonView.id);
    ShowReasonCheck(true);
    ManagePanels(true, false);
}

void AbuseReportController::OnReasonOptionClick(AbuseOptionView& optionView) {
    ShowReasonCheck(false);
    // Copied before ChooseReason, because a newly chosen reason clears the selected part, and that
    // part's row must still be found below.
    const std::optional<std::string> part = choice.SelectedPart();
    const AbuseReasonChoice::Outcome outcome = choice.ChooseReason(optionView.Id);
    btnSubmit->SetInteractable(outcome.canSubmit);
    AbuseReasonView* partView = nullptr;
    for (AbuseReasonView* each : reasonViews) {
        if (part && each->id == *part) partView = each;
    }
    // A withdrawal leaves the reason page open and the part selected, so another reason can be
    // given at once. Say part A has reason 2 and part B reason 3: pressing 2 again under A removes
    // it and the report can still be sent for B; withdrawing 3 as well disables the button.
    if (outcome.isWithdrawn) {
        if (partView) partView->Select(false, "");
        return;
    }
    if (partView) partView->Select(true, optionView.Description);
    optionView.Select(true);
    ManagePanels(false, false);
}

void AbuseReportController::OnBackToMainPanelClick() {
    // Only the part is dropped; the reasons already given stay and will be sent.
    choice.ForgetPart();
    ManagePanels(false, false);
}

// Sending

PostFields AbuseReportController::ReportFields() const {
    const std::string reason = choice.SelectedReason().value_or("");
    switch (reportType) {
        case ReportType::Message: return {{"id", request.itemId}, {"type", "1"}, {"abuse_reason", reason}};
        case ReportType::ProfileComment: return {{"comment_id", request.itemId}, {"abuse_reason", reason}};
        case ReportType::Profile: break;
    }
    // A profile report has one field for each part with a reason: part A with reason 2 becomes
    // abuses[A] = 2.
    PostFields fields{{"player_id", request.playerId}};
    for (const auto& [part, value] : choice.Reasons()) fields.Add("abuses[" + part + "]", value);
    return fields;
}

void AbuseReportController::OnSubmitReportClick() {
    // Indexed by the report type, so the order here must follow that of the enumerators.
    static constexpr const char* kRoutes[] = {"player/report/profile/abuse", "player/report/profile/comment",
                                              "messages/report/message"};
    goLoadingCircle->SetActive(true);
    // Her messages are shown however soon the panel goes; whoever asked for the report hears of it while it lasts.
    WebCom::instance->Request(Forever(), kRoutes[static_cast<int>(reportType)], ReportFields(),
                              [panel = Ref(this), onSubmitted = request.onReportSubmitted](const Json& answer) {
                                  OnReportDone(answer, panel, onSubmitted);
                              },
                              {.onEnd = {this, [this] { goLoadingCircle->SetActive(false); }}});
}

// Static, because the panel may be gone when the answer comes; only the last step touches it.
// Messages about single parts are joined, one to a line, and the panel closes whether the report
// was accepted or refused.
void AbuseReportController::OnReportDone(const Json& answer, const Ref<AbuseReportController>& panel,
                                         const Action& onSubmitted) {
    if (IsAccepted(answer)) {
        onSubmitted();
        NotifyMessage(answer);
    } else {
        ShowMessage(answer);
    }
    std::string responses;
    for (const auto& [key, each] : answer["abuses_response"].Members()) {
        if (each.Has("message")) responses += each["message"].Text() + "\n";
    }
    if (!responses.empty()) GUIManager::instance->ShowNotification(responses);
    if (panel) panel->Close();
}

} // namespace velmora
