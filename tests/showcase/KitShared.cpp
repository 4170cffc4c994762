/*
 * Sets up tabs, name searches, reward rows with a drawer, packs for sale and a scrolling list, and
 * opens the panel once they are connected. There are two searches: a ready-made panel that handles
 * its own field, and a field on this screen that sends its request from here. Drawer items come
 * from the server, whereas packs and reward amounts are fixed. Most handlers end in Say, which
 * overwrites a single label.
 */
#include "core/net/WebCom.h"
#include "core/ports/ShellPort.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "ui_kit/gestures/ScrollToObject.h"
#include "ui_kit/panels/PanelController.h"
#include "ui_kit/prices/PriceBubbles.h"
#include "ui_kit/prices/SpendingPrompt.h"
#include "ui_kit/rewards/RewardElement.h"
#include "ui_kit/rewards/RewardsDrawer.h"
#include "ui_kit/search/LadyNameSearchPanel.h"
#include "ui_kit/search/NameWithLevel.h"
#include "ui_kit/search/SearchLadyNameScrollController.h"
#include "ui_kit/tabs/CutoutTabSelection.h"
#include "ui_kit/tabs/UnderlineTab.h"

namespace velmora {

namespace {

// Three packs, from which one is chosen. The currencies are written as text and the amounts as
// numbers.
constexpr const char* kPacks = R"([{"amount": 5, "price": {"currency": "1", "amount": 2500}},
                                   {"amount": 15, "price": {"currency": "2", "amount": 40}},
                                   {"amount": 40, "price": {"currency": "3", "amount": 25}}])";

} // namespace

/// Puts the pieces that the later screens share to work: the name searches, reward rows and their drawer, packs to
/// choose from, and a list that scrolls to a row. A label says what has just happened.
class KitShared : public PanelController {
    void OnStarted() override {
        SetUpTabs();
        SetUpSearch();
        SetUpRewards();
        SetUpPacks();
        // The position is worked out on the tap and not during setup, so it follows the layout as
        // it is by then.
        btnToStep->onClick.Connect(this, [this] { steps->ScrollToVerticalNormalized(StepPosition(15), 0.4f); });
        Open();
    }

    void SetUpTabs() {
        for (UnderlineTab* tab : tabs) tab->onClick.Connect(this, [this, tab] { SelectTab(tab->Index()); });
        // Brings tabs, marker and pages into agreement before the panel opens.
        SelectTab(0);
    }

    // The pages have no handlers of their own: the child with the tab's index is shown and the
    // rest are hidden. Pages must therefore stand in the same order as the tabs.
    void SelectTab(int index) {
        for (UnderlineTab* tab : tabs) tab->SetSelected(tab->Index() == index);
        tabMarker->MoveTabSelection(tabs.at(index)->node, 0.15f);
        for (int page = 0; page < pages->ChildCount(); ++page) pages->Child(page)->SetActive(page == index);
    }

    void SetUpSearch() {
        btnFindLady->onClick.Connect(this, [this] { searchPanel->Show(); });
        searchPanel->onPressResult.Connect(this, [this](const Ref<LadyNameSearchView>& row) {
            searchPanel->Hide();
            Say("Chose " + row->currentData.name);
        });
        recipients->onClickAction = {this,
                                     [this](const LadySearchResultData& lady) { Say("Writing to " + lady.ladyName); }};
        // The button and the field's own submit lead to the same search.
        btnSearchRecipient->onClick.Connect(this, &KitShared::SearchRecipient);
        inputRecipient->onSubmit.Connect(this, &KitShared::SearchRecipient);
    }

    // As a screen that keeps its own field does it: short names are not sent, and no one found is a notice.
    void SearchRecipient() {
        // Old results go before the length is checked, so a name that is too short still leaves an
        // empty list and not the answer to an earlier search.
        recipients->ClearScroller();
        recipients->ladiesList.clear();
        const std::string name = inputRecipient->Text();
        if (!IsLongEnoughForNameSearch(name)) return;
        goRecipientsLoading->SetActive(true);
        WebCom::instance->Request(this, LadyNameSearchPanel::kRoute, {{"name", name}}, [this](const Json& answer) {
            goRecipientsLoading->SetActive(false);
            recipients->ShowAnswer(answer);
        });
    }

    void SetUpRewards() {
        rewardExperience->SetRewardAmount(120);
        rewardEmeralds->SetRewardAmount(15);
        rewardEmeralds->SetAdAmount(15);
        rewardEmeralds->OnAdPressAction = {
            this, [this] {
                Say("Watched a video");
                // The new sum must be set before the ad amount is cleared: 15 plus 15 gives 30,
                // whereas clearing first would add 0. After that the offer stands at 0.
                rewardEmeralds->SetRewardAmount(rewardEmeralds->RewardAmount() + rewardEmeralds->AdAmount());
                rewardEmeralds->SetAdAmount(0);
            }};
        rewardEmeraldDust->SetRewardAmount(4);
        rewardEmeraldDust->RewardAction = {
            this, [this] {
                // The routine is started on the row itself, so the row and not this panel runs the
                // animation.
                rewardEmeraldDust->StartRoutine(rewardEmeraldDust->AnimateTargetProgress(4, 9, 10, 0.2f, 0.3f, 1));
            }};
        rewardExperience->RewardAction = {this, [this] { Say("Experience won"); }};
        btnReveal->onClick.Connect(this, [this] {
            float delay = 0;
            for (RewardElement* row : {rewardExperience.Get(), rewardEmeralds.Get(), rewardEmeraldDust.Get()}) {
                // The delay grows before it is passed, so the rows start after 0.15, 0.30 and
                // 0.45, each as the one before it ends.
                row->PlayTransition(delay += 0.15f, 0.15f, &transitions);
            }
        });

        drawer->onThumbClick.Connect(
            this, [this](const Ref<EventItemThumbView>& thumb) { Say(fmt::format("Reward {}", thumb->data->id)); });
        WebCom::instance->Request(this, "showcase/get/items", {{"filter", 0}, {"page", 1}}, [this](const Json& answer) {
            int index = 0;
            for (const Json& item : answer["items"].Items()) {
                // The comparison uses the old index, so 16 items are added and the loop stops at
                // the 17th. Below this line the index is already one higher.
                if (index++ == 16) break;
                EventItemThumbData reward = EventItemThumbData::Parse(item);
                // Gives the thumbs a repeating pattern of 1, 2 and 0 collected out of 2: half
                // done, complete and not begun.
                reward.collected = index % 3;
                reward.neededToCollect = 2;
                drawer->AddReward(reward)->ToggleColorCorner(false);
            }
        });
    }

    void SetUpPacks() {
        // The balances are in place before the packs are filled and before anything can be bought.
        PlayerData.diamonds = 1000;
        PlayerData.emeralds = 10;
        packs->PopulateData(Json::Parse(kPacks));
        packs->onSelect.Connect(this, [this](const Ref<BuyExtraBubbleView>& pack) {
            Say(fmt::format("{} moves chosen", pack->buyAmount));
        });
        btnBuyPack->onClick.Connect(this, [this] {
            const std::optional<Price> price = packs->SelectedPrice();
            // With no pack selected there is no price, and the tap ends with a hint instead of a
            // payment.
            if (!price) return Say("Choose a pack first");
            // The callback looks up the selected pack when the payment is done, not when the
            // button was tapped.
            spending.Pay(*price, Tests::EveryCurrency,
                         {this, [this] { Say(fmt::format("Bought {} moves", packs->selectedBubble->buyAmount)); }});
        });
    }

    // Finds a row by its node name, such as "step15", and returns where to scroll. The row must
    // exist, since the result of Find is dereferenced. Clamping keeps the position within 0 to 1,
    // as rows near either end may ask for a point beyond the scroll range.
    float StepPosition(int number) {
        auto& view = *steps->node->Get<ScrollView>();
        return std::clamp(ScrollToObject::GetVertNormilizedPositionOfObjectRelativeToScrollContent(
                              view, *steps->node->Find(fmt::format("step{}", number))),
                          0.0f, 1.0f);
    }

    void Say(const std::string& text) { txtStatus->SetText(text); }

    PIECES(UnderlineTab, tabs);
    PIECE(CutoutTabSelection, tabMarker);
    PIECE(Node, pages);
    PIECE(Button, btnFindLady);
    PIECE(LadyNameSearchPanel, searchPanel);
    PIECE(InputField, inputRecipient);
    PIECE(Button, btnSearchRecipient);
    PIECE(SearchLadyNameScrollController, recipients);
    PIECE(Node, goRecipientsLoading);
    PIECE(RewardElement, rewardExperience);
    PIECE(RewardElement, rewardEmeralds);
    PIECE(RewardElement, rewardEmeraldDust);
    PIECE(Button, btnReveal);
    PIECE(RewardsDrawer, drawer);
    PIECE(PriceBubbles, packs);
    PIECE(Button, btnBuyPack);
    PIECE(Button, btnToStep);
    PIECE(ScrollToObject, steps);
    PIECE(Label, txtStatus);
    // Shared by the three reward rows. It is a member because the transitions go on after the tap
    // handler has returned.
    Transitions transitions;
    SpendingPrompt spending;
};

REGISTER_COMPONENT(KitShared);

} // namespace velmora
