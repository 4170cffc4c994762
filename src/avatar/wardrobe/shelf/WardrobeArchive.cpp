/*
 * Moves the selected garment into or out of the archive, or empties the archive, by server
 * request. An accepted addition flies a thumbnail from the garment's cell to the button, and the
 * garment leaves the list only when that ends; an accepted removal takes it off at once. Both
 * moves then tell listeners through `onItemMoved` and take the new category counts from the
 * answer. Two guards, read through `IsBusy`, keep a second move from starting before the first is
 * over.
 */
#include "avatar/wardrobe/shelf/WardrobeArchive.h"

#include "avatar/wardrobe/WardrobeAnswers.h"
#include "avatar/wardrobe/WardrobeRoutes.h"
#include "core/net/Answers.h"
#include "core/ports/TutorialPort.h"
#include "core/state/StaticData.h"
#include "core/views/ViewUtilities.h"
#include "shell/GUIManager.h"
#include "shell/panels/Prompts.h"
#include "shell/rewards/RewardAnimations.h"

namespace velmora {
namespace {

constexpr FlightTimes kFlight{.showDuration = 0.3f,
                              .hoverDuration = 0.7f,
                              .movementDuration = 1,
                              .targetScaleDuration = 0.1f,
                              .hideDuration = 0.1f};

bool IsIntroduction() {
    return Ports::tutorial->IsAt(TutorialMainStep::WardrobeFavoritesArchive);
}

} // namespace

REGISTER_COMPONENT(WardrobeArchive);

void WardrobeArchive::OnCreate() {
    goBtnAddToArchive->onClick.Connect(this, &WardrobeArchive::AddToArchive);
    goBtnRemoveSingleItemFromArchive->onClick.Connect(this, &WardrobeArchive::RemoveSingleItemFromArchiveRequest);
    // Nothing is emptied yet: this only asks, and `btnRemoveAllFromArchive` in the popup sends the
    // request.
    goBtnRemoveFromArchive->onClick.Connect(this, [this] {
        archiveConfirmationPopup->SetActive(true);
        archiveConfirmationPopup->Show();
    });
    btnKeepArchive->onClick.Connect(this, [this] { archiveConfirmationPopup->Hide(); });
    btnRemoveAllFromArchive->onClick.Connect(this, &WardrobeArchive::EmptyArchive);
}

// Putting away

void WardrobeArchive::AddToArchive() {
    // The garment is kept from the tap onwards, so the answer applies to it even if the selection
    // has changed since.
    const WearPtr item = itemList->selectedItem;
    if (!item || IsBusy()) return;
    // When the hint is shown, the tap ends here without a request. During the introduction the
    // hint is not even tried.
    if (!IsIntroduction() && ShowFirstTimeHint("firsttime_wd_add_to_archive", "wardrobe_firsttime_add_to_archive"))
        return;
    const PostFields fields = WardrobeFields({{"itemId", item->id}, {"categoryId", item->categoryType}});
    WebCom::instance->Request(this, WardrobeRoute("archive/add"), fields,
                              [this, item](const Json& answer) { AddToArchiveRequestDone(answer, item); },
                              {.holding = isItemAddingToArchive});
}

void WardrobeArchive::AddToArchiveRequestDone(const Json& answer, const WearPtr& item) {
    if (!IsAccepted(answer)) return ShowArchiveRefusal(answer);
    FlyToArchive(item);
    favourites->Forget(item);
    // The counts change at once and do not wait for the flight to end.
    UpdateCategories(answer);
}

void WardrobeArchive::ShowArchiveRefusal(const Json& answer) {
    // A failure that is not a refusal with a message passes silently here.
    if (!IsRefusal(answer) || !answer.Has("message")) return;
    GUIManager::instance->ShowErrorPopup(answer.TryGetString("message"),
                                         {this, [] { Ports::tutorialHooks.onWardrobeErrorAddedToArchive(); }});
}

void WardrobeArchive::FlyToArchive(const WearPtr& item) {
    const WardrobeItemCellView* cell = itemList->CellOf(item);
    // With no cell to start from, or no visible button to reach, the move finishes without a
    // flight.
    if (!cell || !goBtnAddToArchive->node->IsActiveInTree()) return OnAddToArchiveFinish(item);

    // The guard has to cover the flight as well as the request. `OnAddToArchiveFinish` releases
    // it, so each way out must end there, or `IsBusy` would stay true and block both adding and
    // removing.
    isItemAddingToArchive.Set();
    const Ref<ItemThumbView> thumb = Utilities::AddChild(node, flyingThumb);
    thumb->Load(item->thumbUrl);
    const auto arrive = [this, item, thumb] {
        thumb->node->Destroy();
        OnAddToArchiveFinish(item);
    };
    RewardAnimations::Instance->TargetReward(thumb->node->Get<Group>(), Ref(goBtnAddToArchive->node),
                                             cell->node->WorldPosition(), kFlight, {}, {this, arrive});
}

void WardrobeArchive::OnAddToArchiveFinish(const WearPtr& item) {
    isItemAddingToArchive.Release();
    if (IsIntroduction()) TutorialData.isItemAddedToArchive = true;
    TakeOffList(item);
}

// Taking back

void WardrobeArchive::RemoveSingleItemFromArchiveRequest() {
    const WearPtr item = itemList->selectedItem;
    if (!item || IsBusy()) return;
    const auto onAnswer = [this, item](const Json& answer) {
        if (!IsAccepted(answer)) return ShowArchiveRefusal(answer);
        TakeOffList(item);
        UpdateCategories(answer);
        // This follows `UpdateCategories` because `ItemCount` sums the counts just updated: taking
        // back the last garment gives 0 and disables the button.
        SetCanEmpty(categories->ItemCount() > 0);
    };
    // Inside a category, the open category's id is sent; elsewhere, the garment's own.
    const std::string& categoryId = shelf->InCategory() ? shelf->selectedCategoryId : item->categoryType;
    const PostFields fields = WardrobeFields({{"isArchive", true}, {"itemId", item->id}, {"categoryId", categoryId}});
    WebCom::instance->Request(this, WardrobeRoute("archive/remove"), fields, onAnswer,
                              {.holding = isRemovedFromArchiveButtonClicked});
}

void WardrobeArchive::EmptyArchive() {
    archiveConfirmationPopup->Hide();
    const auto onAnswer = [this](const Json& answer) {
        // Anything but a "1" empties nothing, and says why when the server does.
        if (ShowRefusal(answer)) return;
        if (IsIntroduction()) TutorialData.isItemRemovedFromArchive = true;
        onEmptied();
    };
    WebCom::instance->Request(this, WardrobeRoute("archive/empty"), WardrobeFields(), onAnswer, {.busy = true});
}

void WardrobeArchive::SetCanEmpty(bool canEmpty) {
    goBtnRemoveFromArchive->SetInteractable(canEmpty);
    Utilities::ChangeMaterialTo(goBtnRemoveFromArchive->node, canEmpty ? nullptr : Utilities::GrayScaleMaterial());
}

void WardrobeArchive::TakeOffList(const WearPtr& item) {
    itemList->Remove(item);
    // Listeners run after the removal, so they find the list already without the garment.
    onItemMoved(item);
}

void WardrobeArchive::UpdateCategories(const Json& answer) {
    // Only the counts of categories with a matching id change; those that the answer leaves out
    // keep theirs.
    categories->UpdateCounts(ParseWardrobeCategories(answer["categoriesData"], StaticData.storeType));
}

} // namespace velmora
