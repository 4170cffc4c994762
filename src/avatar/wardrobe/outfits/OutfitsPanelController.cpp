/*
 * Lists the saved outfits, tries one on the figure, and saves, adds, renames or deletes outfits
 * through server requests. `outfitsData` is the full list and `selectedId` the outfit on trial;
 * handlers change these and then call `Refresh`, which derives the buttons and the filtered list
 * from them. A tap on a cell requests the clothes and passes them to `look`, whose loading counts
 * as the outfit's loading too. Opening, wearing and adding share the guard `isButtonClicked`, so
 * one of them holds off the others, while trying on has a guard of its own.
 */
#include "avatar/wardrobe/outfits/OutfitsPanelController.h"

#include <algorithm>

#include "avatar/wardrobe/WardrobeAnswers.h"
#include "avatar/wardrobe/dressing/WornLayers.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/StaticData.h"
#include "core/text/Translation.h"
#include "shell/GUIManager.h"

namespace velmora {
namespace {

/// An outfit's clothes come as a list of records, or as an object of them. Absent for any other answer.
Json ClothesOf(const Json& answer) {
    // An object gives up its values and loses its keys. One member that is not itself an object,
    // such as a text status in a refusal, makes the whole answer absent; an empty list passes
    // `all_of` and stays a list.
    if (!answer.IsList() && !answer.IsObject()) return {};
    Json::List records = answer.Items();
    for (const auto& [key, record] : answer.Members()) records.push_back(record);
    return std::ranges::all_of(records, &Json::IsObject) ? Json(std::move(records)) : Json();
}

} // namespace

REGISTER_COMPONENT(OutfitsPanelController);

void OutfitsPanelController::OnCreate() {
    outfitsRecycledList.Initiate<OutfitCellView>(
        outfitsList, [this](OutfitCellView& cell, const OutfitData& outfit) { Fill(cell, outfit); });
    outfitsRecycledList.onClick.Connect(this, &OutfitsPanelController::OnSelectOutfitClicked);
    searchInput->onValueChanged.Connect(this, &OutfitsPanelController::SearchOutfitOnChange);
    searchCancel->onClick.Connect(this, [this] { searchInput->SetText(""); });
    btnAddOutfit->onClick.Connect(this, &OutfitsPanelController::OpenSaveOutfitPopup);
    goBtnSaveOutfit->onClick.Connect(this, &OutfitsPanelController::OnSaveOutfitPanel);
    goCancelOutfitSelection->onClick.Connect(this, &OutfitsPanelController::CancelSelection);
    goCancelOutfitsPanel->onClick.Connect(this, &OutfitsPanelController::OnCloseOutfitsPanel);
    // The figure may finish loading after the request has ended, and only a new `Refresh` turns
    // the cell from Loading to Selected.
    look->onLoaded.Connect(this, &OutfitsPanelController::Refresh);
}

std::string OutfitsPanelController::Route(std::string_view ending) {
    // The store type is read at each call: "get/list" becomes "boyfriend/outfits/get/list" in the
    // boy's store and "outfits/get/list" in any other.
    return fmt::format("{}{}", StaticData.storeType == StoreType::Boy ? "boyfriend/outfits/" : "outfits/", ending);
}

// The list

void OutfitsPanelController::OnOpenOutfitsPanel() {
    if (isButtonClicked) return;
    WebCom::instance->Request(this, Route("get/list"), {}, &OutfitsPanelController::OutfitsGetRequestDone,
                              {.holding = isButtonClicked, .busy = true});
}

void OutfitsPanelController::OutfitsGetRequestDone(const Json& answer) {
    // Without a list of outfits the drawer stays shut, and the earlier data stays as it was.
    if (ShowFailure(answer) || !answer["outfits"].IsList()) return;
    outfitsData = OutfitData::ParseAll(answer["outfits"]);
    outfitsPanelTweenPosition->PlayForward();
    outfitSlots->Show(answer["slots"], Route("buy/slots"));
    Refresh();
    onToggled(true);
}

void OutfitsPanelController::OnCloseOutfitsPanel() {
    searchInput->SetText("");
    outfitsPanelTweenPosition->PlayReverse();
    onToggled(false);
}

void OutfitsPanelController::Fill(OutfitCellView& cell, const OutfitData& outfit) {
    using enum OutfitCellView::State;
    // With nothing selected, the comparison with an empty optional is unequal for each id, so
    // every cell is Plain.
    cell.Populate(outfit, outfit.id != selectedId ? Plain : IsOutfitLoading() ? Loading : Selected);
    // The callbacks keep a copy of the outfit, since `Refresh` replaces the list's data and a
    // reference into it would not last.
    cell.onRename = {this, [this, outfit] { OnRenameButtonClicked(outfit); }};
    cell.onDelete = {this, [this, outfit] { OnDeleteSelectedOutfitClicked(outfit); }};
}

void OutfitsPanelController::SearchOutfitOnChange() {
    // Only typed text drops the selection. Choosing an outfit clears the search itself, and that
    // must not undo the choice.
    if (!searchInput->Text().empty()) CancelSelection();
    Refresh();
}

void OutfitsPanelController::Refresh() {
    const std::string& search = searchInput->Text();
    searchIcon->SetActive(search.empty());
    searchCancel->SetActive(!search.empty());
    goSelectionButtons->SetActive(selectedId.has_value());
    goBtnOptionsPanel->SetActive(!selectedId);
    goCancelOutfitsPanel->SetActive(!selectedId);

    // The filter works on a copy, so `outfitsData` keeps the outfits that the search hides, and
    // clearing the search brings them back.
    outfitsRecycledList.data = outfitsData;
    std::erase_if(outfitsRecycledList.data, [&](const OutfitData& outfit) { return !outfit.Matches(search); });
    outfitsRecycledList.ReloadData();
}

// Trying on

void OutfitsPanelController::OnSelectOutfitClicked(const OutfitData& outfit) {
    if (IsOutfitLoading() || outfit.id == selectedId) return;
    // The selection is dropped however the request ends, and taken up again by an answer that holds clothes.
    const auto onAnswer = [this, id = outfit.id](const Json& answer) {
        const Json clothes = ClothesOf(answer);
        // An answer without usable clothes shows its message and leaves the selection dropped,
        // with the figure as it was.
        if (clothes.IsAbsent()) return ShowMessage(answer);
        look->TryOn(clothes);
        selectedId = id;
        Refresh();
    };
    WebCom::instance->Request(this, Route("get/outfit"), {{"outfit_id", outfit.id}}, onAnswer,
                              {.holding = isOutfitRequested, .onEnd = {this, &OutfitsPanelController::DeselectOutfit}});
    // Marks the tapped outfit ahead of the answer, so that its cell can show as Loading.
    selectedId = outfit.id;
    searchInput->SetText("");
    Refresh();
}

void OutfitsPanelController::CancelSelection() {
    // Ignored during loading, so a selection can't be cancelled while its clothes are still on
    // their way.
    if (!selectedId || IsOutfitLoading()) return;
    DeselectOutfit();
    look->Discard();
}

// Clears the mark alone and leaves the figure dressed, which is what saving needs;
// `CancelSelection` also discards the clothes tried on.
void OutfitsPanelController::DeselectOutfit() {
    selectedId.reset();
    Refresh();
}

void OutfitsPanelController::OnSaveOutfitPanel() {
    // The check of `selectedId` also guards the dereference in the request below.
    if (!selectedId || IsOutfitLoading() || isButtonClicked) return;
    const auto onAnswer = [this](const Json& answer) {
        // A "0" is a refusal, with its reason: taken as saved, the outfit would stand as her look though it is not.
        if (ShowFailure(answer)) return;
        ReadSavedLookPictures(answer);
        StaticData.isAppearanceDataDirty = true;
        if (answer.TryGetBool("has_moved_items_out_of_archive")) onMovedItemsOutOfArchive();
        look->UpdateSavedAppearance();
        DeselectOutfit();
    };
    WebCom::instance->Request(this, Route("appearance/save"), {{"outfit_id", *selectedId}}, onAnswer,
                              {.holding = isButtonClicked, .busy = true});
}

// Adding, renaming and deleting

void OutfitsPanelController::OpenSaveOutfitPopup() {
    // The new outfit is made from the clothes on the figure, so it can't be started while they are
    // still loading.
    if (look->IsLoading()) return;
    outfitAddPopup->Show("", {this, &OutfitsPanelController::OnAddNewOutfitClicked});
    AnalyticsManager::LogGenericEvent("Wardrobe_AddOutfit_Open");
}

void OutfitsPanelController::OnAddNewOutfitClicked(const std::string& name) {
    // The comparison ignores case: with "Summer" in the list, "SUMMER" asks before overwriting,
    // while an unused name is sent straight away.
    if (std::ranges::none_of(outfitsData, [&](const OutfitData& outfit) { return outfit.IsNamed(name); }))
        return OutfitAddRequest(name, false);
    GUIManager::instance->OpenConfirmationPopup(Translate("Wardrobe_Outfits_ConfirmEdit"),
                                                {this, [this, name] { OutfitAddRequest(name, true); }});
}

void OutfitsPanelController::OutfitAddRequest(const std::string& name, bool overwriteOutfit) {
    if (isButtonClicked) return;
    const auto onAnswer = [this, name, overwriteOutfit](const Json& answer) {
        // A refusal returns before `Hide`, so the popup keeps the name for another try.
        if (ShowRefusal(answer)) return;
        // Only a new outfit joins the list, at its front, and takes up a slot. An overwritten one
        // keeps its record and leaves the count alone.
        if (!overwriteOutfit) {
            outfitsData.insert(outfitsData.begin(), {answer.TryGetString("outfit_id"), name});
            outfitSlots->AddUsed(1);
        }
        // The server dresses her in it too.
        ReadSavedLookPictures(answer);
        StaticData.isAppearanceDataDirty = true;
        look->UpdateSavedAppearance();
        outfitAddPopup->Hide();
        Refresh();
    };
    PostFields fields = WornLayers::Describe("items", look->Clothes());
    fields.Add("name", name).Add("overwrite", int{overwriteOutfit});
    WebCom::instance->Request(this, Route("save"), fields, onAnswer, {.holding = isButtonClicked, .busy = true});
    AnalyticsManager::LogGenericEvent("Wadrobe_AddOutfit_Save");
}

void OutfitsPanelController::OnRenameButtonClicked(const OutfitData& outfit) {
    // Only the id is kept for the callback, which runs after the player has typed, when the record
    // may have moved or gone.
    const auto rename = [this, id = outfit.id](const std::string& name) { OutfitRenameRequest(id, name); };
    renameOutfitPopUp->Show(outfit.name, {this, rename});
}

void OutfitsPanelController::OutfitRenameRequest(const std::string& id, const std::string& name) {
    renameOutfitPopUp->Hide();
    const auto onAnswer = [this, id, name](const Json& answer) {
        // A "0" without a message is refused too: the list would otherwise show a name that the server kept from it.
        if (ShowFailure(answer)) return;
        // The outfit is looked up again by id because the list may have changed during the
        // request; if it has gone, nothing is renamed.
        const auto outfit = std::ranges::find(outfitsData, id, &OutfitData::id);
        if (outfit != outfitsData.end()) outfit->name = name;
        Refresh();
    };
    WebCom::instance->Request(this, Route("rename"), {{"outfit_id", id}, {"name", name}}, onAnswer, {.busy = true});
}

void OutfitsPanelController::OnDeleteSelectedOutfitClicked(const OutfitData& outfit) {
    GUIManager::instance->OpenConfirmationPopup(Translate("wardrobe_outfits_confirm_delete"),
                                                {this, [this, id = outfit.id] { OutfitDeleteRequest(id); }});
}

void OutfitsPanelController::OutfitDeleteRequest(const std::string& id) {
    const auto onAnswer = [this, id](const Json& answer) {
        // A refused deletion changes nothing, and says why when the server does.
        if (ShowRefusal(answer)) return;
        // Erasing comes before `DeselectOutfit`, whose `Refresh` redraws the list without the
        // outfit. The selection and the clothes tried on are dropped whichever outfit was deleted.
        std::erase_if(outfitsData, [&](const OutfitData& outfit) { return outfit.id == id; });
        outfitSlots->AddUsed(-1);
        DeselectOutfit();
        look->Discard();
    };
    WebCom::instance->Request(this, Route("delete"), {{"outfit_id", id}}, onAnswer, {.busy = true});
}

} // namespace velmora
