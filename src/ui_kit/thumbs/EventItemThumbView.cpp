/*
 * Fills an item thumbnail from an event's reward record and keeps the collected mark and the
 * progress text in step with it. PopulateData shows the record; later changes of progress or
 * status are written into that same record, so whoever shares it sees them.
 */
#include "ui_kit/thumbs/EventItemThumbView.h"

#include <optional>

#include "base/Strings.h"
#include "core/text/GameColors.h"
#include "engine/ui/controls/Button.h"

namespace velmora {

namespace {

/// Nothing for cars and resources.
std::optional<ThumbTypes> KindOf(std::string_view type) {
    if (type == "appearance" || type == "boyfriend_appearance") return ThumbTypes::Appearance;
    for (const char* item : {"clothes", "furnitures", "background", "apartment_item", "boyfriend_clothes"}) {
        if (type == item) return ThumbTypes::Item;
    }
    return std::nullopt;
}

} // namespace

REGISTER_COMPONENT(EventItemThumbView);

void EventItemThumbView::OnCreate() {
    if (auto* button = node->Get<Button>()) button->onClick.ConnectBuiltIn(this, [this] { onClick(this); });
}

void EventItemThumbView::CopyStateFrom(const Component& original) {
    // Both views now hold the same record, so progress made through one changes the other's data,
    // but not what the other shows.
    data = static_cast<const EventItemThumbView&>(original).data;
}

void EventItemThumbView::PopulateData(EventItemThumbData inputData, bool hasProgress, FrameList thumbTexture) {
    PopulateData(std::make_shared<EventItemThumbData>(std::move(inputData)), hasProgress, std::move(thumbTexture));
}

void EventItemThumbView::PopulateData(std::shared_ptr<EventItemThumbData> inputData, bool hasProgress,
                                      FrameList thumbTexture) {
    // The record waits for her tap on the thumb; a malformed one is refused now, with the answer that brought it.
    if (inputData) inputData->ReadForPreview();
    // A null record becomes an empty one, since the other methods use data without a check.
    data = inputData ? std::move(inputData) : std::make_shared<EventItemThumbData>();
    // Load runs even when a picture is at hand, because its set-up clears the last record's badges
    // and border. The picture, points, corner and status must therefore follow it. Cars and
    // resources, which have no kind, are set up as items.
    itemThumbView->Load(thumbTexture.empty() ? data->thumbUrl : "", KindOf(data->type).value_or(ThumbTypes::Item));
    if (!thumbTexture.empty()) SetThumb(std::move(thumbTexture));
    itemThumbView->UpdateFashionPoints(ParseInt(data->fashionPoints).value_or(0));
    if (data->color != 0 && data->type != "car" && data->type != "apartment_item") {
        itemThumbView->ApplyItemColorCorner(GameColors::GetAt(data->type, data->color));
    }
    SetCollectedStatus(data->isCollected);
    // Hidden before the check, also for a collected record: a recycled thumb would otherwise keep the last record's
    // "2/5" over a reward that is already hers.
    goProgress->SetActive(false);
    if (hasProgress) CheckProgress();
}

void EventItemThumbView::LoadItemsCount() {
    // The 0 hides the count for the other kinds.
    itemThumbView->UpdateItemsCount(KindOf(data->type) == ThumbTypes::Item ? data->rawData.TryGetInt("numAll") : 0);
}

void EventItemThumbView::SetCollectedStatus(bool newStatus) {
    data->isCollected = newStatus;
    itemThumbView->SetSelected(newStatus);
    if (goCollected) goCollected->SetActive(newStatus);
}

bool EventItemThumbView::ChangeProgress(int newProgress) {
    data->collected = newProgress;
    return CheckProgress();
}

bool EventItemThumbView::CheckProgress() {
    // Once collected, lower progress does not undo it: the number is stored, but status and text
    // stay. SetCollectedStatus(false) has to come first.
    if (data->isCollected) return true;
    // Reaching the goal collects the reward: 3 of 5 shows "3/5", while 5 of 5 sets the status and
    // hides the progress. A goal of 0 is met at once, as 0 >= 0.
    SetCollectedStatus(data->collected >= data->neededToCollect);
    txtProgress->SetText(fmt::format("{}/{}", data->collected, data->neededToCollect));
    goProgress->SetActive(!data->isCollected);
    return data->isCollected;
}

} // namespace velmora
