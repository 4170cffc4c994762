/*
 * Runs the camera panel from the server's list of choices to the finished photo. Open asks for the
 * backgrounds, the boyfriend and the pets, and locks the shutter until the lady's model and a
 * background are ready. A tap on a thumbnail goes through OnGalleryItemClick, which keeps the
 * list's marks, to OnScrollItemClick, which changes the picture and currentBackground or
 * currentPet. PhotoFields turns that state into the request. The request and SaveAnimation then
 * run side by side, and when a caller waits for the photo, the later of the two delivers it.
 */
#include "social/gallery/camera/CameraPopupController.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/ports/TutorialPort.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "engine/Engine.h"
#include "engine/time/Time.h"
#include "shell/GUIManager.h"
#include "ui_kit/prices/SpendingPrompt.h"

namespace velmora {
namespace {

constexpr double kFlashSeconds = 0.2;
constexpr float kFlightSeconds = 0.5f;
// The flying copy shrinks to a tenth of its size and fades to half its opacity by the time it
// lands.
constexpr float kFlightScale = 0.1f;
constexpr float kFlightEndAlpha = 0.5f;

} // namespace

REGISTER_COMPONENT(CameraPopupController);

void CameraPopupController::Receive(const CameraRequest& request) {
    photoSelectedCallback = request.photoSelectedCallback;
}

void CameraPopupController::OnCreate() {
    btnBackground->onClick.Connect(this, &CameraPopupController::OnBackgroundClick);
    btnBoyfriend->onClick.Connect(this, &CameraPopupController::OnBoyfriendClick);
    btnPet->onClick.Connect(this, &CameraPopupController::OnPetClick);
    btnMirror->onClick.Connect(this, &CameraPopupController::OnMirrorClick);
    btnTakePicture->onClick.Connect(this, &CameraPopupController::OnTakePictureClick);
    rectGoToGalleryBtn->onClick.Connect(this, &CameraPopupController::OnGalleryClick);
    // One handler serves the three buttons, because the currency and the price are read from
    // currentBackground and not from the button.
    for (Button* buy : {&*buyBackgroundWithDollars, &*buyBackgroundWithEmeralds, &*buyBackgroundWithDiamonds})
        buy->onClick.Connect(this, &CameraPopupController::OnBuyBackgroundClick);
    btnCancelBuyBackground->onClick.Connect(this, &CameraPopupController::OnCancelBuyBackgroundClick);
    // The list reports an item, but marking a choice needs its cell, so the cells in view are
    // searched for the one that holds this very object.
    itemsScroller.onClick.Connect(this, [this](const CameraItemPtr& item) {
        for (CellView* cell : itemsList->scroller->ActiveCellViews()) {
            auto* view = cell->node->GetInChildren<CameraItemCellView>();
            if (view && view->data == item) return OnGalleryItemClick(*view);
        }
    });
}

void CameraPopupController::Open() {
    WebCom::instance->Request(this, "gallery/get/info", {}, &CameraPopupController::InfoRequestDone);
    LadyController->BasicLoad();
    BoyContainer->SetActive(false);
    PetContainer->SetActive(false);
    SetActive(true);
    itemsScroller.Initiate(itemsList);
    PanelController::Open();
    // Held from here until WaitUntilLoaded releases it, so no photo can be sent of a half-loaded
    // scene.
    buttonLock.Set();
    StartRoutine(WaitUntilLoaded());
    StartRoutine(FitPicture());
}

Routine CameraPopupController::FitPicture() {
    // The picture keeps the measures that the server draws the photo with, and is shown smaller where it must be.
    co_await Until([this] { return pictureArea->Size().x > 0 && pictureArea->Size().y > 0; });
    const Vec2 room = pictureArea->Size();
    const Vec2 size = pictureFrame->Size();
    // The tighter side decides, and 1 keeps a small picture from being enlarged: a room of 600 x
    // 900 for a frame of 800 x 1000 gives min(0.75, 0.9, 1) = 0.75.
    pictureFrame->SetScale(std::min({room.x / size.x, room.y / size.y, 1.f}));
}

Routine CameraPopupController::WaitUntilLoaded() {
    sceneLoadingCircle->SetActive(true);
    // isBackgroundReady turns true in ShowBackground for the entry without a picture, and
    // otherwise in OnBackgroundPicture.
    co_await Until([this] { return !LadyController->IsLoading() && isBackgroundReady; });
    sceneLoadingCircle->SetActive(false);
    buttonLock.Release();
}

Routine CameraPopupController::WaitForModel(Ref<ModelController> model, Ref<Node> circle) {
    circle->SetActive(true);
    // Loading is first looked at a frame after the circle appears; the callers bind the model just
    // before they start this routine.
    co_await NextFrame();
    co_await Until([model] { return !model->IsLoading(); });
    circle->SetActive(false);
}

// Rebuilds the backgrounds in the server's order behind the entry without one, and picks the first
// unlocked background if none is chosen yet. With a locked, an unlocked and another unlocked
// entry, the second is shown, and the third no longer finds currentBackground empty.
void CameraPopupController::InfoRequestDone(const Json& answer) {
    backgroundsCache = {CameraItemData::NoBackground()};
    backgroundsCache.front()->OnItemClickEvent = {this, &CameraPopupController::OnScrollItemClick};
    for (const Json& background : answer["backgrounds"].Items()) {
        CameraItemPtr item = CameraItemData::ParseBackground(background);
        item->OnItemClickEvent = {this, &CameraPopupController::OnScrollItemClick};
        backgroundsCache.push_back(item);
        // Parsing makes a new object for each entry, so an earlier choice is carried over by id. A
        // later unlock then changes the same object that the list shows.
        if (currentBackground && currentBackground->id == item->id) {
            currentBackground = item;
        } else if (!currentBackground && item->unlocked) {
            OnScrollItemClick(item);
        }
    }
    // With nothing unlocked to show, the photo has no background, and can still be taken.
    if (!currentBackground) OnScrollItemClick(backgroundsCache.front());
    // The list marks its chosen cell from this field when it is next filled, even if the choice
    // was made here and not by a tap.
    itemsScroller.selectedItemBackground = currentBackground;

    // Anything but a non-empty object means that there is no boyfriend. One without an appearance
    // list still enables the button, but no model is bound for him.
    haveBoyfriend = answer["boyfriend"].IsObject() && answer["boyfriend"].Size() > 0;
    if (haveBoyfriend && answer["boyfriend"]["appearance"].IsList()) {
        BoyController->BasicImagesModelBind(answer["boyfriend"]["appearance"]);
        StartRoutine(WaitForModel(&*BoyController, boyLoadingCircle));
    }
    havePet = answer["pets"].IsObject() && answer["pets"].Size() > 0;
    if (havePet) {
        petsCache.clear();
        // The outer "pets" object wraps an inner one whose keys are not used; the pets themselves
        // are its values.
        for (const auto& [key, pet] : answer["pets"]["pets"].Members()) {
            petsCache.push_back(CameraItemData::ParsePet(pet));
            petsCache.back()->OnItemClickEvent = {this, &CameraPopupController::OnScrollItemClick};
        }
    }
    btnBoyfriend->SetInteractable(haveBoyfriend);
    btnPet->SetInteractable(havePet);
    Header->SetActive(true);
}

// Applies a choice to the picture. A second click on the current pet takes it away, which
// OnGalleryItemClick and OnBoyfriendClick rely on. A locked background is shown too, with the buy
// bar under it, and OnTakePictureClick then refuses the photo. The header is switched on first
// because ShowBuyBar may hide it again.
void CameraPopupController::OnScrollItemClick(const CameraItemPtr& item) {
    Header->SetActive(true);
    if (item->type == CameraItemData::Pet) {
        if (currentPet && currentPet->id == item->id) return HidePet();
        return ShowPet(item);
    }
    ShowBackground(item);
    if (item->unlocked) {
        buyBackgroundPosition->PlayReverse();
    } else {
        ShowBuyBar(*item);
    }
}

void CameraPopupController::ShowBackground(const CameraItemPtr& item) {
    // Set before the download starts, because OnBackgroundPicture drops a picture whose item is
    // not the current one.
    currentBackground = item;
    backgroundPicture.Renew();
    if (item->id == CameraItemData::kNoBackgroundId) {
        PictureBackground->SetActive(false);
        ShowScrollArrows(false);
        // An earlier choice may still be loading, and its late answer returns before it would hide
        // the circle, so the circle is hidden here.
        sceneLoadingCircle->SetActive(false);
        isBackgroundReady = true;
        return;
    }
    sceneLoadingCircle->SetActive(true);
    // A picture lost on the way still ends the wait, or the shutter would stay dead.
    WebCom::instance->TextureRequest(backgroundPicture, item->imageUrl,
                                     [this, item](const SpritePtr& picture) { OnBackgroundPicture(picture, item); },
                                     {.blankOnTimeout = true});
}

void CameraPopupController::OnBackgroundPicture(const SpritePtr& picture, const CameraItemPtr& item) {
    // A late picture of an earlier choice would put another background in the photo than the one she sees.
    if (item != currentBackground) return;
    sceneLoadingCircle->SetActive(false);
    PictureBackground->SetActive(true);
    PictureBackground->SetSprite(picture);
    // The height is fixed and the width follows the picture's proportions: with a height of 800, a
    // picture of 1600 x 1200 becomes about 1067 x 800. Without a picture the area is a square of
    // 800.
    const Vec2 size = picture ? picture->Size() : Vec2{backgroundHeight, backgroundHeight};
    PictureBackground->node->SetSize({backgroundHeight / size.y * size.x, backgroundHeight});
    // Each new picture starts at its left edge, so the offset sent with the photo does not carry
    // over from the one before.
    PictureBackgroundScroller->SetHorizontalNormalizedPosition(0);
    ShowScrollArrows(true);
    isBackgroundReady = true;
}

void CameraPopupController::ShowScrollArrows(bool isShown) {
    // The arrows work as a pair: if either is absent from the layout, the other is left as it is.
    if (!PictureBackgroundScrollArrow1 || !PictureBackgroundScrollArrow2) return;
    PictureBackgroundScrollArrow1->SetActive(isShown);
    PictureBackgroundScrollArrow2->SetActive(isShown);
}

// The three labels get the same price, but just the button of the item's own currency is visible,
// so the other two texts are never seen.
void CameraPopupController::ShowBuyBar(const CameraItemData& item) {
    Header->SetActive(false);
    buyBackgroundPosition->PlayForward();
    const std::string price = Utilities::FormatNumbers(item.price, true, false);
    buyBackgroundWithDollars->SetActive(item.currencyType == Resource::Dollars);
    buyBackgroundWithEmeralds->SetActive(item.currencyType == Resource::Emeralds);
    buyBackgroundWithDiamonds->SetActive(item.currencyType == Resource::Diamonds);
    buyBackgroundDollarsPrice->SetText(price);
    buyBackgroundEmeraldsPrice->SetText(price);
    buyBackgroundDiamondsPrice->SetText(price);
}

// A pet replaces the boyfriend, as the photo has room for one companion. PlaceLady comes last
// because it reads which containers are active.
void CameraPopupController::ShowPet(const CameraItemPtr& pet) {
    currentPet = pet;
    PetController->BasicImagesModelBind(pet->appearance);
    StartRoutine(WaitForModel(&*PetController, petLoadingCircle));
    PetContainer->SetActive(true);
    BoyContainer->SetActive(false);
    PlaceLady();
}

void CameraPopupController::HidePet() {
    PetContainer->SetActive(false);
    currentPet = nullptr;
    PlaceLady();
}

void CameraPopupController::PlaceLady() {
    const bool withCompanion = BoyContainer->IsActive() || PetContainer->IsActive();
    // Only x changes: ladyShiftX beside a companion and 0 when she is alone, while y keeps its
    // place from the layout.
    LadyContainer->SetAnchoredPosition({withCompanion ? ladyShiftX : 0, LadyContainer->AnchoredPosition().y});
}

// Keeps the marked cell and the picture in step. Pets toggle: with pet A chosen, a tap on B clicks
// A again, which hides it, and then selects B, while a tap on A stops after the hiding. A
// background has no such toggle, because another choice simply replaces it.
void CameraPopupController::OnGalleryItemClick(CameraItemCellView& cell) {
    if (itemsScroller.currentScrollType == CameraRecycledList::Pets) {
        Ref<CameraItemCellView> previous = itemsScroller.previousSelection;
        if (previous) {
            previous->DeSelect();
            previous->ClickEvent();
        }
        // The click above has already hidden this pet, so selecting the cell again would bring it
        // straight back.
        if (previous.Get() == &cell) {
            itemsScroller.previousSelection = nullptr;
            itemsScroller.selectedItemPet = nullptr;
            return;
        }
        SelectThumb(cell);
        itemsScroller.selectedItemPet = cell.data;
    } else if (itemsScroller.currentScrollType == CameraRecycledList::Backgrounds) {
        if (itemsScroller.previousSelection) itemsScroller.previousSelection->DeSelect();
        SelectThumb(cell);
        itemsScroller.selectedItemBackground = cell.data;
    }
}

void CameraPopupController::SelectThumb(CameraItemCellView& cell) {
    cell.Select();
    cell.ClickEvent();
    itemsScroller.previousSelection = &cell;
}

void CameraPopupController::OnBackgroundClick() {
    if (itemsScroller.currentScrollType == CameraRecycledList::Backgrounds) {
        itemsScroller.currentScrollType = CameraRecycledList::None;
        return itemsScrollerPosition->PlayReverse();
    }
    // The type and the data are set before the reload, since filling the cells reads both to find
    // the one to mark.
    itemsScroller.currentScrollType = CameraRecycledList::Backgrounds;
    itemsScroller.data = backgroundsCache;
    itemsScroller.ReloadData();
    itemsScrollerPosition->PlayForward();
}

void CameraPopupController::OnPetClick() {
    if (!havePet) return;
    if (itemsScroller.currentScrollType == CameraRecycledList::Pets) {
        itemsScroller.currentScrollType = CameraRecycledList::None;
        return itemsScrollerPosition->PlayReverse();
    }
    // The remembered cell may belong to the backgrounds, and the pets branch of OnGalleryItemClick
    // would click it again. The reload sets it anew if the chosen pet is in view.
    itemsScroller.previousSelection = nullptr;
    itemsScroller.currentScrollType = CameraRecycledList::Pets;
    itemsScroller.data = petsCache;
    itemsScroller.ReloadData();
    itemsScrollerPosition->PlayForward();
}

void CameraPopupController::OnBoyfriendClick() {
    if (!haveBoyfriend) return;
    if (PetContainer->IsActive()) {
        // With the pets list open, the marked cell is cleared and clicked again, which hides the
        // pet. The lines after this block clear the same state when the list is closed or has no
        // marked cell.
        if (itemsScroller.currentScrollType == CameraRecycledList::Pets && itemsScroller.previousSelection) {
            itemsScroller.previousSelection->DeSelect();
            itemsScroller.previousSelection->ClickEvent();
            itemsScroller.previousSelection = nullptr;
        }
        itemsScroller.selectedItemPet = nullptr;
        PetContainer->SetActive(false);
        currentPet = nullptr;
    }
    BoyContainer->SetActive(!BoyContainer->IsActive());
    PlaceLady();
}

void CameraPopupController::OnMirrorClick() {
    isMirrored = !isMirrored;
    const Vec2 scale = PictureContainer->Scale();
    // Negating x flips the whole composition, companions included, and a second click restores it.
    // isMirrored carries the same state to the server.
    PictureContainer->SetScale({-scale.x, scale.y});
}

void CameraPopupController::OnBuyBackgroundClick() {
    if (!currentBackground) return;
    const CameraItemData& background = *currentBackground;
    // What she cannot have yet at her level is not offered a top-up, as in the profile's picker.
    if (PlayerData.level < background.minLevel)
        return GUIManager::instance->ShowErrorPopup(Translate("global_need_level", background.minLevel));
    PayOrTopUp({background.currencyType, background.price}, Tests::EveryCurrency,
               {this, &CameraPopupController::SendUnlock});
}

void CameraPopupController::SendUnlock() {
    if (!currentBackground) return;
    // The request keeps the item it was sent for, so the unlock reaches that one even if
    // currentBackground has changed when the answer comes.
    const CameraItemPtr background = currentBackground;
    WebCom::instance->Request(this, "backgrounds/unlock", {{"id", background->id}},
                              [this, background](const Json& answer) {
                                  if (IsAccepted(answer)) {
                                      background->unlocked = true;
                                      buyBackgroundPosition->PlayReverse();
                                  } else {
                                      ShowMessage(answer);
                                  }
                                  Header->SetActive(true);
                                  itemsScroller.ReloadData();
                              },
                              {.busy = true, .refreshesBalances = true});
}

// Cancelling goes to the first unlocked entry of the cache, not back to the background shown
// before the locked one.
void CameraPopupController::OnCancelBuyBackgroundClick() {
    ChooseFirstUnlocked();
}

void CameraPopupController::ChooseFirstUnlocked() {
    for (const CameraItemPtr& item : backgroundsCache) {
        if (!item->unlocked) continue;
        // For an unlocked item this also rolls the buy bar back and shows the header, so only the
        // list's mark is left to update.
        OnScrollItemClick(item);
        itemsScroller.selectedItemBackground = item;
        itemsScroller.ReloadData();
        return;
    }
    Header->SetActive(true);
}

int CameraPopupController::OffsetLeft(float scrollPosition) {
    // Values outside 0 to 1 are clamped first. 0.251 gives 25.1 and becomes 26, while 0.5 stays
    // 50. The small subtraction keeps a product that rounding left a hair above a whole number
    // from going up by one.
    return static_cast<int>(std::ceil(std::clamp(scrollPosition, 0.f, 1.f) * 100 - 1e-4f));
}

// Background 12, mirrored, scrolled to 0.251, with pet 7 gives bg_id=12, mirroredImage=1,
// offset_left=26, with=2 and pet_id=7. The boyfriend is "with" 1, and a lady alone sends no "with"
// at all.
PostFields CameraPopupController::PhotoFields() const {
    PostFields fields;
    if (currentBackground && currentBackground->id != CameraItemData::kNoBackgroundId)
        fields.Add("bg_id", currentBackground->id);
    fields.Add("mirroredImage", isMirrored ? "1" : "0");
    fields.Add("offset_left", std::to_string(OffsetLeft(PictureBackgroundScroller->HorizontalNormalizedPosition())));
    if (BoyContainer->IsActive()) {
        fields.Add("with", "1");
    } else if (PetContainer->IsActive() && currentPet) {
        fields.Add("with", "2");
        fields.Add("pet_id", currentPet->id);
    }
    return fields;
}

void CameraPopupController::OnTakePictureClick() {
    if (currentBackground && !currentBackground->unlocked)
        return GUIManager::instance->ShowErrorPopup(Translate("gallery_background_is_locked"));
    if (buttonLock) return;
    // Both halves are reset before the request starts, so nothing left from the previous photo can
    // count as this one's animation or answer.
    isSaveAnimationDone = false;
    photoAnswer.reset();
    WebCom::instance->Request(this, "gallery/take/photo", PhotoFields(), &CameraPopupController::OnTakePhotoDone,
                              {.holding = buttonLock});
    StartRoutine(SaveAnimation());
}

Routine CameraPopupController::SaveAnimation() {
    GUIManager::instance->SetPerformance(Performance::High, 1);
    // The picture is captured after the frame has been drawn, and the flight begins once the flash
    // has had its time.
    co_await EndOfFrame();
    ShowFlash();
    co_await Seconds(kFlashSeconds);
    SaveImageEffect->SetActive(true);
    // The last flight left the image at half opacity, so full white is restored first.
    SaveImageEffect->SetColor(Color{1, 1, 1, 1});
    const Vec2 start = PictureContainer->WorldPosition();
    const Vec2 end = SaveImageEffectEnd->WorldPosition();
    for (float elapsed = 0;; elapsed += Time::Delta()) {
        // Clamping makes the last step land exactly on the end values. After 0.25 of the 0.5
        // seconds t is 0.5: halfway along, at scale 0.55 and opacity 0.75.
        const float t = std::clamp(elapsed / kFlightSeconds, 0.f, 1.f);
        SaveImageEffect->node->SetWorldPosition(start + (end - start) * t);
        SaveImageEffect->node->SetScale(1 + (kFlightScale - 1) * t);
        SaveImageEffect->SetAlpha(1 + (kFlightEndAlpha - 1) * t);
        if (t >= 1) break;
        co_await NextFrame();
    }
    SaveImageEffect->SetActive(false);
    isSaveAnimationDone = true;
    // If the answer is still on its way, OnTakePhotoDone finds isSaveAnimationDone set and
    // delivers instead.
    if (photoSelectedCallback && photoAnswer) DeliverPhoto();
}

void CameraPopupController::ShowFlash() {
    SaveImageEffect->SetSprite(CopyOfPicture());
    SaveImageEffect->node->SetSize(PictureContainer->Size());
    SaveImageEffect->node->SetScale(1);
    flashAnimationAlpha->ResetToBeginning();
    flashAnimationAlpha->PlayForward();
}

SpritePtr CameraPopupController::CopyOfPicture() const {
    try {
        const Bitmap shot = Engine::Current().GetRenderer().Capture(*PictureContainer);
        return shot.IsEmpty() ? nullptr : Sprite::Create(shot);
    } catch (const std::runtime_error& error) {
        // Without a graphics context the flight to the gallery is only a shape.
        Log::Warning("No copy of the camera's picture: {}", error.what());
        return nullptr;
    }
}

void CameraPopupController::OnTakePhotoDone(const Json& answer) {
    // An answer that is not an object leaves photoAnswer empty, so nothing is delivered and the
    // panel stays open.
    if (!answer.IsObject()) return;
    if (Ports::tutorial->Exists()) TutorialData.isGalleryPictureTaken = true;
    if (!photoSelectedCallback) return OnPhotoDone(answer);
    // The photo goes to the caller once she has seen it fly into the gallery.
    photoAnswer = answer;
    if (isSaveAnimationDone) DeliverPhoto();
}

void CameraPopupController::DeliverPhoto() {
    // Taking the answer out empties photoAnswer, so one photo is delivered once. Callers must make
    // sure that there is an answer, as it is dereferenced unchecked.
    const Json answer = *std::exchange(photoAnswer, std::nullopt);
    if (IsRefusal(answer) || !answer.Has("filename") || !answer.Has("imageUrl")) return OnPhotoDone(answer);
    photoSelectedCallback(answer.TryGetString("filename"), answer.TryGetString("imageUrl"));
    Close();
}

// A successful photo needs nothing here, and the camera stays open for another. A refusal with a
// message leads to the gallery, and its text is shown only when the gallery is not opened with the
// offer of photo slots.
void CameraPopupController::OnPhotoDone(const Json& answer) {
    if (!IsRefusal(answer) || !answer.Has("message")) return;
    if (answer.Has("show_buy_photo_slots")) isSlotsPopupOpened = answer.TryGetBool("show_buy_photo_slots");
    const bool offersSlots = isSlotsPopupOpened;
    OnGalleryClick();
    if (!offersSlots) ShowMessage(answer);
}

void CameraPopupController::OnGalleryClick() {
    Close();
    GUIManager::instance->OpenGallery(std::to_string(PlayerData.lady_id), PlayerData.playerId, isSlotsPopupOpened);
}

void CameraPopupController::Close() {
    // The notification flags are asked for again only when the panel closes over the home scene.
    if (GUIManager::instance->currentScene == "Home") GUIManager::instance->GetNotificationsFlags();
    PanelController::Close();
}

} // namespace velmora
