#include "avatar/wardrobe/shelf/WardrobeFavourites.h"

#include "avatar/wardrobe/WardrobeAnswers.h"
#include "avatar/wardrobe/WardrobeRoutes.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/ports/TutorialPort.h"
#include "core/text/Translation.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(WardrobeFavourites);

void WardrobeFavourites::OnCreate() {
    goFavouritesLabel->onClick.Connect(this, &WardrobeFavourites::ShowLimit);
}

void WardrobeFavourites::SetCount(int count) {
    currentCountFavouriteItems = std::max(0, count);
    onCountChanged();
}

void WardrobeFavourites::Toggle(const WearPtr& item, const std::string& openCategoryId) {
    if (addOrRemoveFavouriteSelected) return;
    const bool isAdding = !item->isFavourite;
    if (isAdding && IsFull()) return RefuseAtLimit();

    // The answer marks the item that it was sent for, which she may have left for another meanwhile.
    const auto onAnswer = [this, item, isAdding](const Json& answer) {
        if (!ShowFailure(answer)) isAdding ? Add(item) : Forget(item);
    };
    const std::string& categoryId = isAdding && !openCategoryId.empty() ? openCategoryId : item->categoryType;
    WebCom::instance->Request(this, WardrobeRoute(isAdding ? "favourites/add" : "favourites/remove"),
                              WardrobeFields({{"categoryId", categoryId}, {"itemId", item->id}}), onAnswer,
                              {.holding = addOrRemoveFavouriteSelected});
}

void WardrobeFavourites::Add(const WearPtr& item) {
    Mark(item, true);
    if (!Ports::tutorial->IsAt(TutorialMainStep::WardrobeFavoritesArchive)) return;
    // The guide is about to explain the label, and hides it herself.
    favouritesAlpha->SnapTo(false);
    TutorialData.isFavouriteItemAdded = true;
}

void WardrobeFavourites::RefuseAtLimit() const {
    ShowLimit();
    // The introduction has shown her the button; with no room left the refusal is as far as it can go.
    if (Ports::tutorial->IsAt(TutorialMainStep::WardrobeFavoritesArchive)) TutorialData.isFavouriteItemAdded = true;
}

void WardrobeFavourites::Forget(const WearPtr& item) {
    if (item->isFavourite) Mark(item, false);
}

void WardrobeFavourites::Mark(const WearPtr& item, bool isFavourite) {
    item->isFavourite = isFavourite;
    SetCount(isFavourite ? Count() + 1 : Count() - 1);
    txtFavouritesLabel->SetText(fmt::format("{}/{}", Count(), maxCountFavouriteItems));
    favouritesAlpha->Replay();
    onItemChanged(item);
}

void WardrobeFavourites::ShowLimit() const {
    GUIManager::instance->ShowErrorPopup(Translate("wardrobe_favourites_limit_info_label", maxCountFavouriteItems), {},
                                         Translate("global_ok"));
}

} // namespace velmora
