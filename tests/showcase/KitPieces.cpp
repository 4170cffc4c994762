/*
 * Fills the kit's lists, pickers, rewards, prices and dialogs with sample data and reports what
 * they do on one status label. All groups are set up before the panel opens. The paged list and
 * the rewards ask the same route and share ParseItems, but send separate requests, so changing the
 * filter leaves the rewards alone. Dialogs are created only when their button is tapped.
 */
#include "core/ports/ShellPort.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "engine/templates/Templates.h"
#include "ui_kit/dialogs/ConfirmationPopupController.h"
#include "ui_kit/dialogs/ErrorPopupController.h"
#include "ui_kit/dialogs/LeaveScenePopupController.h"
#include "ui_kit/dialogs/LoadingPopupController.h"
#include "ui_kit/dialogs/PhotoPopup.h"
#include "ui_kit/lists/PagedList.h"
#include "ui_kit/panels/PanelController.h"
#include "ui_kit/pickers/CategoryItemView.h"
#include "ui_kit/pickers/ColorPickerController.h"
#include "ui_kit/pickers/DropdownMenuController.h"
#include "ui_kit/prices/PriceButton.h"
#include "ui_kit/prices/SpendingPrompt.h"
#include "ui_kit/tabs/CutoutTabSelection.h"
#include "ui_kit/tabs/RankingTab.h"
#include "ui_kit/tabs/Tabs.h"
#include "ui_kit/thumbs/EventItemThumbView.h"
#include "ui_kit/thumbs/PictureView.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

namespace {

constexpr const char* kItemsRoute = "showcase/get/items";

// Turns one answer into one page of records. The list uses it as its parser, and SetUpRewards
// calls it directly for the records alone.
ListPage<EventItemThumbData> ParseItems(const Json& answer) {
    ListPage<EventItemThumbData> page{.hasMore = answer.TryGetBool("hasMore")};
    for (const Json& item : answer["items"].Items()) page.records.push_back(EventItemThumbData::Parse(item));
    return page;
}

} // namespace

/// Puts the kit's lists, pickers, prices and dialogs to work, and says on a label what has just happened.
class KitPieces : public PanelController {
    void OnStarted() override {
        SetUpList();
        SetUpPickers();
        SetUpRewards();
        SetUpPrices();
        SetUpDialogs();
        Open();
    }

    void SetUpList() {
        items.Initiate<EventItemThumbView>(itemsList, [](EventItemThumbView& thumb, const EventItemThumbData& item) {
            thumb.PopulateData(item);
            thumb.LoadItemsCount();
        });
        items.onClick.Connect(this, [this](const EventItemThumbData& item) { Say(fmt::format("Item {}", item.id)); });
        for (int index = 0; index < std::ssize(filterTabs); ++index) {
            filterTabs[index]->onClick.Connect(this, [this, index] { SelectFilter(index); });
        }
        // Comes after the handlers are connected and makes the first request, so the list has
        // content without a tap.
        SelectFilter(0);
    }

    // One index marks the tab, moves the cutout and goes to the server as the filter, so the order
    // of the tabs has to match the server's numbering.
    void SelectFilter(int index) {
        for (RankingTab* tab : filterTabs) tab->SetSelected(tab == filterTabs[index]);
        selection->MoveTabSelection(filterTabs[index]->node);
        items.Load(kItemsRoute, {{"filter", index}}, ParseItems);
    }

    void SetUpPickers() {
        std::vector<ItemColor> colors;
        // Offers colours 1 to 14, of which only 4 is owned.
        for (uint8_t id = 1; id <= 14; ++id) colors.push_back({.id = id, .isOwned = id == 4});
        colorPicker->Show(colors, GameColors::Category::Clothes, 2);
        colorPicker->onColorClick.Connect(this, [this](const Ref<ColorCellView>& cell) {
            // The tapped cell is marked as selected here, in the handler.
            colorPicker->SelectTab(cell);
            Say(fmt::format("Colour {}", cell->data.itemColor.id));
        });

        // There are five names, and at() throws if the scene holds more category views than that.
        const std::array names{"Eyes", "Lips", "Nose", "Tan", "Hair"};
        for (int index = 0; CategoryItemView * view : categories) {
            view->Populate(std::to_string(index + 1), {.translatedName = names.at(index), .hasNewItems = index == 1});
            // The index moves on here, so this line must stay after Populate. The first view gets
            // id "1" and is selected; the second gets "2" and the mark for new items.
            view->SetSelected(index++ == 0);
            // Uses the view that was passed in, so one handler without captures serves all the
            // categories. The loading state is left on.
            view->onClick.Connect(this, [](const Ref<CategoryItemView>& tapped) { tapped->SetLoading(true); });
        }

        btnMenu->onClick.Connect(this, [this] { menu->Open(btnMenu->node); });
        btnVisit->onClick.Connect(this, [this] {
            menu->Close();
            Say("Visiting");
        });
    }

    void SetUpRewards() {
        WebCom::instance->Request(this, kItemsRoute, {{"filter", 0}, {"page", 1}}, [this](const Json& answer) {
            // Kept in a member because btnPhoto needs it later, long after the answer is gone.
            photoUrl = answer.TryGetString("photo");
            portrait->Load(answer.TryGetString("portrait"));
            const std::vector<EventItemThumbData> records = ParseItems(answer).records;
            // Stops at the shorter of the two, so neither a short answer nor a small number of
            // thumbs is read past its end.
            for (size_t index = 0; index < std::min(rewards.size(), records.size()); ++index) {
                // A copy, since the parsed records are const. The index becomes the number to
                // collect: the first thumb needs 0, the second 1, the third 2, and a tap adds 1 to
                // the progress.
                EventItemThumbData reward = records[index];
                reward.neededToCollect = static_cast<int>(index);
                rewards[index]->PopulateData(reward, true);
                rewards[index]->onClick.Connect(this, [](EventItemThumbView* thumb) { thumb->AddProgress(1); });
            }
        });
        // Starts at once and does not wait for the answer above.
        timer->StartCountdown(90, {this, [this] { Say("Time is up"); }});
    }

    void SetUpPrices() {
        // Her balance is set first, so that 1000 diamonds stand against the price of 250 when she
        // pays.
        PlayerData.diamonds = 1000;
        price->Show({Resource::Dollars, 128500});
        btnBuy->Show({Resource::Diamonds, 250});
        btnBuy->onClick.Connect(this, [this] {
            // Charges the price that the button shows at that moment, so the two cannot differ.
            // The count goes up only in the callback, so a payment that does not go through is not
            // counted.
            spending.Pay(btnBuy->Shown(), Tests::EveryCurrency,
                         {this, [this] { Say(fmt::format("Paid {}", ++payments)); }});
        });
    }

    void SetUpDialogs() {
        btnError->onClick.Connect(this, [this] {
            Create<ErrorPopupController>()->Show(Translate("login_old_version"), Saying("Read"), "", true);
        });
        btnConfirm->onClick.Connect(this, [this] {
            Create<ConfirmationPopupController>()->Show("Sell this dress?", Saying("Sold"), Saying("Kept"));
        });
        btnLeaveScene->onClick.Connect(this, [this] {
            // Stands in for the real change of scene: it only names the target on the label and
            // ignores the second argument.
            const auto leave = [this](const std::string& scene, bool) { Say("Leaving for " + scene); };
            Create<LeaveScenePopupController>()->Show("Your look is not saved yet.", {}, {this, leave}, "City");
        });
        btnWait->onClick.Connect(this, [this] {
            // The reference is captured by the delayed call, which needs the dialog after this
            // handler has returned.
            const Ref dialog = Create<LoadingPopupController>();
            dialog->Show("Uploading your photo…");
            After(4, [dialog] { dialog->Hide(); });
        });
        btnPhoto->onClick.Connect(this, [this] { Create<PhotoPopup>()->Set(photoUrl, "Spring Gala", Saying("Seen")); });
    }

    // Works for any dialog class that names its prefab in kTemplate. Each call makes a new
    // instance under this panel's node.
    template <class Dialog>
    Dialog* Create() {
        return Templates::Create<Dialog>(Dialog::kTemplate, node);
    }
    void Say(const std::string& text) { txtStatus->SetText(text); }
    // Wraps a message as an action for a dialog. The text is captured by value, because the action
    // runs after the argument has gone out of scope.
    Action Saying(const std::string& text) {
        return {this, [this, text] { Say(text); }};
    }

    PIECE(Label, txtStatus);
    PIECE(ListView, itemsList);
    PIECES(RankingTab, filterTabs);
    PIECE(CutoutTabSelection, selection);
    PIECE(ColorPickerController, colorPicker);
    PIECES(CategoryItemView, categories);
    PIECES(EventItemThumbView, rewards);
    PIECE(PictureView, portrait);
    PIECE(Timer, timer);
    PIECE(PriceView, price);
    PIECE(PriceButton, btnBuy);
    PIECE(DropdownMenuController, menu);
    PIECE(Button, btnMenu);
    PIECE(Button, btnVisit);
    PIECE(Button, btnError);
    PIECE(Button, btnConfirm);
    PIECE(Button, btnLeaveScene);
    PIECE(Button, btnWait);
    PIECE(Button, btnPhoto);
    PagedList<EventItemThumbData> items;
    SpendingPrompt spending;
    std::string photoUrl;
    int payments = 0;
};

REGISTER_COMPONENT(KitPieces);

} // namespace velmora
