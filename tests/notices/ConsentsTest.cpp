/*
 * Drives the consent and ban popups through their named controls and checks what leaves them:
 * stored preferences, calls to the ads port, opened addresses and the callbacks given to Show.
 * Both popups are reached through Instance(), so the tests can ask for one again while an earlier
 * showing is still closing.
 */
#include "core/ports/AdsPort.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerData.h"
#include "core/text/Translation.h"
#include "notices/consents/AdsConsentPopup.h"
#include "notices/consents/BannedPopup.h"
#include "support/shell/ShellTest.h"

namespace velmora {
namespace {

// The fixture is itself the ads port and records each reported answer in order; a test must bind
// it to Ports::ads before answers arrive here.
struct ConsentsTest : ShellTest, AdsPort {
    void ManageConsent(bool isConsentGiven) override { consents.push_back(isConsentGiven); }

    template <class T>
    static T& Named(const Component& popup, std::string_view name) {
        // Neither the node nor its component is checked, so the name must exist in the popup and
        // carry a T.
        return *popup.node->Find(name)->Get<T>();
    }

    std::vector<bool> consents;
};

TEST_F(ConsentsTest, TheAdvertisingConsentStartsRefusedAndTakesOneAnswerEachTime) {
    Ports::ads.Bind(owner, *this);
    AdsConsentPopup::InitializePlayerPrefs();
    int videos = 0;
    // The second question comes while the first popup is still fading.
    for (const bool answer : {true, false}) {
        const Ref<AdsConsentPopup> popup = AdsConsentPopup::Instance();
        popup->Show(AdsConsentPopup::ConsentType::AdsConsent, {owner, [&] { ++videos; }});
        Toggle& box = Named<Toggle>(*popup, "checkboxAdsConsent");
        // The box starts from the stored answer: off in the first round, and on in the second
        // because the first stored true.
        EXPECT_EQ(box.IsOn(), !answer);
        box.SetIsOn(answer);
        Named<Button>(*popup, "btnConfirm").onClick();
        // The second press comes before any frame has passed and must not report or call back
        // again, hence two consents and two videos after two rounds.
        Named<Button>(*popup, "btnConfirm").onClick();
        EXPECT_EQ(platform.preferences.GetInt("isAdsConsentAccepted", -1), answer);
    }
    EXPECT_EQ(consents, (std::vector{true, false}));
    EXPECT_EQ(videos, 2);
    EXPECT_TRUE(PlayerData.isFirstAdConsentShown);
    EXPECT_FALSE(PlayerData.isFirstGameRunConsentShown);
}

// The welcome's links are the server's pages, and she is told where they are wherever no browser shows them.
TEST_F(ConsentsTest, TheWelcomesLinksTellWhereThePageIsWhereNoBrowserShowsIt) {
    ServerData.terms_url = "https://example.com/terms?token=secret";
    ServerData.privacy_url = "https://example.com/privacy";
    platform.fakeDevice.canOpenUrls = false;
    const Ref<AdsConsentPopup> popup = AdsConsentPopup::Instance();
    popup->Show(AdsConsentPopup::ConsentType::FirstGameRunConsent, {owner, [] {}});
    // The expected text is built with the same translation key as the popup's, so the check holds
    // in whatever language is loaded.
    const auto isTold = [&](const std::string& address) {
        const auto labels = gui.dialogContainer->GetAllInChildren<Label>();
        const std::string told = Translate("link_open_elsewhere", address);
        return std::ranges::any_of(labels, [&](const Label* label) { return label->Text() == told; });
    };
    Named<Button>(*popup, "btnTermsAndConditions").onClick();
    Step(2);
    // The query is cut from the address she is told, so the token never reaches the screen.
    EXPECT_TRUE(isTold("https://example.com/terms"));
    platform.fakeDevice.canOpenUrls = true;
    Named<Button>(*popup, "btnPrivacyPolicy").onClick();
    EXPECT_EQ(platform.fakeDevice.openedUrls, std::vector<std::string>{"https://example.com/privacy"});
}

TEST_F(ConsentsTest, TwoBansShareOneNoticeAndOneReset) {
    int resets = 0;
    // The second Show replaces the message while the first is still up. One reset is expected in
    // total, although two callbacks were given and the button is pressed twice.
    for (const char* message : {"First", "Second"}) BannedPopup::Instance()->Show(message, {owner, [&] { ++resets; }});
    const Ref<BannedPopup> popup = BannedPopup::Instance();
    EXPECT_EQ(Named<Label>(*popup, "txtMessage").Text(), "Second");
    Named<Button>(*popup, "btnClose").onClick();
    Named<Button>(*popup, "btnClose").onClick();
    EXPECT_EQ(resets, 1);
}

} // namespace
} // namespace velmora
