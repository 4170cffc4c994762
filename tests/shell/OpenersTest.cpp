/*
 * Checks which view each opening call of the gui brings up, and with what request. Spy components
 * are written as the markup of the panel paths, so that opening a path creates a spy, which turns
 * the request it receives into a line in one shared list. A test makes its calls and then takes
 * the list whole, so the lines prove the order as well as the contents.
 */
#include "core/text/Translation.h"
#include "engine/ui/Label.h"
#include "shell/panels/PanelHost.h"
#include "support/shell/ShellTest.h"
#include "ui_kit/panels/PanelController.h"
#include "ui_kit/texts/NotificationOnScreen.h"

namespace velmora {
namespace {

using Names = std::vector<std::string>;

/// Stands in for the views that open over any panel, and notes what each was opened with.
class OverSpy : public Component, public Receiver<ProfileRequest>, public Receiver<AbuseReportRequest> {
public:
    static inline Names heard;
    // Kept from the last report request, so that a test can submit the report itself once the
    // opening call has returned.
    static inline Action submitReport;

private:
    void Receive(const ProfileRequest& request) override {
        // A random request wins over the ids. Otherwise both ids are written around a slash: lady
        // 7 gives "7/", player 9 gives "/9", and a request with neither gives a bare slash.
        const std::string who = request.isRandom ? "random" : request.ladyId + "/" + request.playerId;
        heard.push_back("profile " + who + (request.onSubheaderOptionClick ? " +option" : ""));
    }
    void Receive(const AbuseReportRequest& request) override {
        heard.push_back("report " + std::to_string(static_cast<int>(request.reportType)) + " " + request.playerId +
                        " " + request.itemId + " " + request.text + " " + request.ladyName);
        submitReport = request.onReportSubmitted;
    }
};

REGISTER_COMPONENT(OverSpy);

/// Stands in for the panels that a request opens.
class PanelSpy : public PanelController, public Receiver<MessagesRequest>, public Receiver<SettingsRequest> {
private:
    void Receive(const MessagesRequest& request) override {
        // Read as the request arrives: a mailbox that this very request is opening is not yet
        // marked as opened, while one that already stood open is.
        OverSpy::heard.push_back("write " + request.ladyId + " " + request.ladyName + (isPanelOpened ? " open" : ""));
    }
    void Receive(const SettingsRequest& request) override {
        OverSpy::heard.push_back(request.atProfile ? "settings at profile" : "settings");
    }
};

REGISTER_COMPONENT(PanelSpy);

class Openers : public ShellTest {
protected:
    Openers() {
        // The list is static and outlives a test, so lines left by an earlier one would otherwise
        // be heard here.
        OverSpy::heard.clear();
        RunFor(0.5);
    }

    void WriteAll() {
        for (const char* view : {"Prefabs/Panels/Profile", "Prefabs/Panels/AbuseReport"}) Write(view, "<OverSpy/>");
        for (const char* panel : {"Prefabs/Panels/Messages", "Prefabs/Panels/Settings"}) Write(panel, "<PanelSpy/>");
    }

    static Names Heard() { return std::exchange(OverSpy::heard, {}); }
    template <class View>
    size_t Count() const {
        // Only the direct children of the container are looked at, so a spy deeper inside a view
        // would not count.
        return std::ranges::count_if(gui.panelContainer->Children(),
                                     [](const Node* view) { return view->Get<View>(); });
    }
    static std::string Notice() {
        return FindAnywhere<NotificationOnScreen>()->node->Find("notificationText")->Get<Label>()->Text();
    }
};

TEST_F(Openers, AProfileOpensForTheLadyNamedAndTakesThePlaceOfTheLast) {
    WriteAll();
    gui.OpenProfileByLadyId("7");
    gui.OpenProfileByPlayerId("9", {owner, [] {}});
    gui.OpenRandomLadyProfile();
    gui.OpenProfile({});
    gui.OpenProfileByLadyId("");
    // A profile that names nobody is her own lady's.
    EXPECT_EQ(Heard(), (Names{"profile 7/", "profile /9 +option", "profile random", "profile /", "profile /"}));
    // Five openings leave one view, so each has replaced the one before it.
    EXPECT_EQ(Count<OverSpy>(), 1);
}

TEST_F(Openers, WhatNothingOpensYetSaysSoAndLeavesWhatShows) {
    Write("Prefabs/Panels/Messages", "<PanelSpy/>");
    gui.WriteToLady({.ladyId = "7", .ladyName = "Colette"});
    const PanelController* mailbox = gui.CurrentOpenedPanel();
    ASSERT_TRUE(mailbox);

    // No markup is written for this path, so the toggle has nothing to open; it has to show the
    // notice and leave the mailbox as the current panel.
    FindAnywhere<PanelHost>()->Toggle("Prefabs/Panels/Nowhere");
    EXPECT_EQ(Notice(), Translate("global_unavailable"));
    EXPECT_EQ(gui.CurrentOpenedPanel(), mailbox);
    EXPECT_EQ(Heard(), (Names{"write 7 Colette"}));
}

TEST_F(Openers, WritingToALadyReachesTheMailboxWhetherOrNotItIsOpen) {
    WriteAll();
    gui.WriteToLady({.ladyId = "7", .ladyName = "Colette"});
    RunFor(0.5);
    gui.WriteToLady({.ladyId = "8", .ladyName = "Zoé"});
    EXPECT_EQ(Heard(), (Names{"write 7 Colette", "write 8 Zoé open"}));
    EXPECT_EQ(Count<PanelSpy>(), 1);
}

TEST_F(Openers, TheReportAndTheSettingsOpenOverTheProfileWhichStays) {
    WriteAll();
    gui.OpenProfileByLadyId("7");
    bool submitted = false;
    gui.OpenAbuseReport({.reportType = AbuseReportRequest::ReportType::Message,
                         .playerId = "9",
                         .itemId = "m1",
                         .text = "<i>hi</i>",
                         .ladyName = "Zoé",
                         .onReportSubmitted = {owner, [&] { submitted = true; }}});
    const Ref<PanelController> settings = gui.OpenProfileSettings();
    EXPECT_TRUE(settings && settings->isPanelOpened);
    EXPECT_EQ(Heard(), (Names{"profile 7/", "report 2 9 m1 <i>hi</i> Zoé", "settings at profile"}));
    // These are the profile and the report; the settings are a PanelSpy and stay out of this
    // count.
    EXPECT_EQ(Count<OverSpy>(), 2);

    OverSpy::submitReport();
    EXPECT_TRUE(submitted);
}

TEST_F(Openers, TheShowcaseStandsInForTheProfileWhileItShows) {
    Write("Stand/In", "<OverSpy/>");
    // WriteAll is not called here and only this path gets a spy, so the line heard proves that the
    // opening went by the path set here.
    PanelHost::profilePath = "Stand/In";
    gui.OpenProfileByLadyId("7");
    // The path is static, so it is put back for the tests that run after this one.
    PanelHost::profilePath = "Prefabs/Panels/Profile";
    EXPECT_EQ(Heard(), (Names{"profile 7/"}));
}

} // namespace
} // namespace velmora
