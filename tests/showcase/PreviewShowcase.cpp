/*
 * Requests one set of samples at the start and connects the buttons only when the answer arrives,
 * so no click can run ahead of the data. The answer is kept in samples, which the handlers index
 * at the time of the click. WirePreviews covers the preview popups and WireRewards the reward
 * popups; both connect through On, which finds a button by its node's name.
 */
#include "core/net/WebCom.h"
#include "notices/opened_items/EventGiftOpenedItemsPopup.h"
#include "notices/preview/EventReviewPopupController.h"
#include "notices/preview/ItemsPreviewPopup.h"
#include "notices/preview/SpecialRewardItem.h"
#include "notices/rewards/Rewards.h"
#include "shell/GUIManager.h"

namespace velmora {

/// Opens the previews and the reward popups with the sandbox's samples, as the features that use them would.
class PreviewShowcase : public Component {
    void OnStarted() override {
        WebCom::instance->Request(this, "showcase/previews", {}, [this](const Json& answer) {
            // Has to be stored before the wiring, because WirePreviews reads the furniture sample
            // at once and not on a click.
            samples = answer;
            WirePreviews();
            WireRewards();
        });
    }

    // The name must be that of a node below this one that holds a Button, since the result of the
    // lookup is used unchecked.
    void On(const std::string& button, std::function<void()> action) {
        node->Find(button)->Get<Button>()->onClick.Connect(this, std::move(action));
    }

    void WirePreviews() {
        using enum ItemsPreviewType;
        const std::pair<std::string, ItemsPreviewType> kinds[] = {
            {"dress", LadyClothes},   {"suit", BoyClothes},       {"hair", LadyAppearance}, {"petWear", PetClothes},
            {"furniture", Apartment}, {"background", Background}, {"nothing", Pets}};
        // The name is both the button's node and the sample's key: "suit" opens samples["suit"] as
        // BoyClothes. The lambda copies name and kind because the array is a local of this method.
        for (const auto& [name, kind] : kinds) {
            On(name, [this, name, kind] { ItemsPreviewPopup::OpenEventItem(kind, {samples[name]}); });
        }
        On("strip", [this] { ItemsPreviewPopup::OpenWithThumbs(LadyClothes, samples["dresses"].Items()); });
        On("flat", [this] {
            ItemsPreviewPopup::OpenBasic(PetClothes, samples["flatPet"].Items(),
                                         {.titleTag = "global_congratulations",
                                          .descriptionTag = "rewards_default_sub_title",
                                          .buttonTag = "global_great"});
        });
        On("reviewHair", [this] { review->Show("appearance", samples["hair"]); });
        On("reviewPicture", [this] { review->Show("background", samples["background"]); });
        const Json& furniture = samples["furniture"];
        // Filled once, here; each click on "special" then shows this same item again.
        special->PopulateData({furniture.TryGetString("thumb"), "25", "furnitures", 3, furniture});
        On("special", [this] { review->Show(*special); });
    }

    void WireRewards() {
        On("opened", [this] { openedItems->Open(samples["opened"], samples["warnings"]); });
        // The stages are handed over one at a time, in the order of the sample.
        On("achieve", [this] {
            for (const Json& stage : samples["achievements"].Items())
                GUIManager::instance->ParseAchievementsData(stage);
        });
        // The dust goes from 4 to 10 with a target of 10, so this reward is one that just reaches
        // its target.
        On("dust", [] {
            Rewards::Instance()->AddRewards({RewardDataDust{.previous = 4, .current = 10, .target = 10}});
            Rewards::Instance()->Show();
        });
        // Each reward is added by its own call, the popularity first, and Show comes once after
        // the last: two dresses make three AddRewards calls and one Show.
        On("many", [this] {
            Rewards::Instance()->AddRewards({RewardDataPopularity{.amount = 12, .type = "style"}});
            for (const Json& dress : samples["dresses"].Items()) {
                Rewards::Instance()->AddRewards({std::make_shared<WearBase>(dress, true)});
            }
            Rewards::Instance()->Show();
        });
    }

    PIECE(EventReviewPopupController, review);
    PIECE(EventGiftOpenedItemsPopup, openedItems);
    PIECE(SpecialRewardItem, special);
    Json samples;
};

REGISTER_COMPONENT(PreviewShowcase);

} // namespace velmora
