/*
 * Declares the panel that takes a report request, lets the player choose reasons and sends them.
 * The click handlers first change the choice object and then set the widgets from its outcome. The
 * request is kept for as long as the panel shows it, because its ids and its callback are needed
 * again on sending.
 */
#pragma once

#include "core/net/PostFields.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "shell/panels/Receiver.h"
#include "social/abuse/AbuseReasonChoice.h"
#include "social/abuse/AbuseReasonView.h"
#include "ui_kit/panels/PanelController.h"

namespace velmora {

/// Reports a profile, a comment or a message with the server's reasons: "Prefabs/Panels/AbuseReport".
class AbuseReportController : public PanelController, public Receiver<AbuseReportRequest> {
public:
    using ReportType = AbuseReportRequest::ReportType;

    /// The codes of what is reported, as the server knows them.
    enum class AbuseType {
        // The rest count on from 1 up to LadyAvatar at 10, so a new code in the middle would shift
        // those after it.
        Message = 1,
        Comment,
        ProfileInfo,
        GuildInvitation,
        GuildApplication,
        PartiesChat,
        GuildChat,
        Starhouse,
        LadyName,
        LadyAvatar
    };

    // In UTF-16 units, without the three dots that ShortMessage adds.
    static constexpr size_t MaxMessageLength = 500;

    /// The reported message as the report shows it: at most 500 units and "...".
    static std::string ShortMessage(const std::string& message);

    void OnChooseReasonClick(AbuseReasonView& reasonView);
    void OnReasonOptionClick(AbuseOptionView& optionView);
    void OnBackToMainPanelClick();
    void OnSubmitReportClick();

    ReportType reportType = ReportType::Profile;

private:
    void OnCreate() override;
    void Receive(const AbuseReportRequest& request) override;
    void LoadView();
    void ManagePanels(bool openOptions, bool closeAll);
    void GetAbuseReasonsData();
    void OnReasonsDone(const Json& answer);
    void AddReasonRow(const std::string& value, const std::string& text);
    void ShowReasonCheck(bool shown);
    PostFields ReportFields() const;
    static void OnReportDone(const Json& answer, const Ref<AbuseReportController>& panel, const Action& onSubmitted);
    AbuseOptionView* SelectedOptionView();

    PIECE(Node, goLoadingCircle);
    PIECE(Button, btnSubmit);
    PIECE(Label, txtSelectReason);
    PIECE(Label, txtHeaderText);
    PIECE(Button, goBackButton);
    PIECE(Node, goReportPanel);
    PIECE(Node, goChooseReasonPanel);
    PIECE(Node, goReportProfileObjects);
    PIECE(Node, goReportCommentObjects);
    PIECE(Label, txtComment);
    PIECE(Label, txtCommentLadyName);
    PIECE(AbuseOptionView, abuseOptionPrefab);
    PIECE(Node, trOptionContainer);
    PIECES(AbuseReasonView, reasonViews);

    AbuseReportRequest request;
    // Replaced on each request, so no reason carries over from an earlier report.
    AbuseReasonChoice choice;
    // The rows made by AddReasonRow, searched by Id to move the check; an entry can be null, so
    // test it before use.
    std::vector<Ref<AbuseOptionView>> optionsWithId;
};

} // namespace velmora
