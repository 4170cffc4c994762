#include "rooms/furniture/FurnitureItem.h"

#include <algorithm>
#include <cmath>

#include "base/Strings.h"
#include "core/views/ViewUtilities.h"
#include "engine/input/Input.h"

namespace velmora {

REGISTER_COMPONENT(FurnitureItem);

void FurnitureItem::Populate(FurnitureData furniture) {
    data = std::move(furniture);
    node->name = data.item_name.empty() ? data.misc_type : Replace(data.item_name, " ", "");
    node->SetSize({});
    ResetToPosition();
    // A window is tapped on its glass too, and layers may show where the main picture does not.
    const bool isPlain = data.item_type != FurnitureType::Windows && data.img_url.size() == 1;
    image->SetHitsByAlpha(isPlain || data.item_type == FurnitureType::Pet);
    // The main pictures come one at a time through the request queue, as the asset host expects; the layers over them
    // come at once.
    imageHandler->LoadInTurn(data.img_url.at(0), {this, &FurnitureItem::OnPictureShown});
    for (size_t index = 1; index < data.img_url.size(); ++index) AddLayer(data.img_url[index]);
}

void FurnitureItem::AddLayer(const std::string& url) {
    DownloadedImageHandler* layer = Utilities::AddChild(node, layerTemplate);
    layer->Load(url, {layer, [layer] { layer->img->SetNativeSize(); }});
}

void FurnitureItem::OnPictureShown() {
    hasLoaded = true;
    image->SetNativeSize();
    ShowPose();
    TakeDepthFromPlace();
    if (isToBePlacedWhole) PlaceWholeInRoom();
}

void FurnitureItem::PlaceWholeInRoom() {
    isToBePlacedWhole = !hasLoaded;
    if (!hasLoaded || haveChanged) return;
    const Vec2 size = node->Size() * pose.scale;
    pose.position = placedInView ? WholeInView(pose.position, size, placedInView->first, placedInView->second)
                                 : WholeInRoom(pose.position, size);
    data.pose.position = lastPosition = pose.position;
    ShowPose();
}

void FurnitureItem::PlaceWholeInView(float left, float right) {
    placedInView = {left, right};
    PlaceWholeInRoom();
}

// A piece larger than the room keeps its top-left corner in it.
Vec2 FurnitureItem::WholeInRoom(Vec2 position, Vec2 size) {
    return {std::clamp(position.x, 0.0f, std::max(0.0f, kRoomSize.x - size.x)),
            std::clamp(position.y, 0.0f, std::max(0.0f, kRoomSize.y - size.y))};
}

Vec2 FurnitureItem::WholeInView(Vec2 position, Vec2 size, float left, float right) {
    return WholeInRoom({(left + right - size.x) / 2, position.y}, size);
}

float FurnitureItem::GetScale() {
    const float allowed = std::clamp(pose.scale, FurniturePose::minScale, FurniturePose::maxScale);
    if (allowed != pose.scale) SetScale(allowed);
    return allowed;
}

void FurnitureItem::SetScale(float value) {
    pose.position += node->Size() * ((pose.scale - value) / 2);
    pose.scale = value;
    ShowPose();
}

void FurnitureItem::SetRotation(float degrees) {
    pose.rotation = degrees;
    ShowPose();
}

void FurnitureItem::Flip() {
    pose.flipped = !pose.flipped;
    ShowPose();
}

void FurnitureItem::ResetToPosition() {
    pose = data.pose;
    lastPosition = pose.position;
    haveChanged = false;
    ShowPose();
    TakeDepthFromPlace();
}

// A piece placed or shown anew counts its depth from where it is drawn among its layer's pieces; a floor or a
// wallpaper is saved with that depth as it stands.
void FurnitureItem::TakeDepthFromPlace() {
    data.current_depth = node->SiblingIndex();
}

void FurnitureItem::GoToLastPosition() {
    pose = data.pose;
    pose.position = lastPosition;
    haveChanged = false;
    ShowPose();
}

void FurnitureItem::MarkSaved() {
    data.pose = pose;
    lastPosition = pose.position;
    haveChanged = newlyAdded = false;
}

// Whole room units, halves to the even neighbour, as the server keeps them.
Vec2 FurnitureItem::SentPosition() {
    lastPosition = {static_cast<float>(std::lrint(pose.position.x)), static_cast<float>(std::lrint(pose.position.y))};
    return lastPosition;
}

PostFields FurnitureItem::SavedFields() {
    const float scale = GetScale();
    const Vec2 position = SentPosition();
    return {{"id", data.id},
            {"type", data.misc_type},
            {"misc_type", data.misc_type},
            {"scale", scale},
            {"flipped", int{pose.flipped}},
            {"rotation", 360 - node->Rotation()},
            {"x_pos", static_cast<int>(position.x)},
            {"y_pos", static_cast<int>(position.y)}};
}

PostFields FurnitureItem::WriteFields(int depth) {
    const float scale = GetScale();
    const Vec2 position = SentPosition();
    return {{"id", data.id},
            {"type", data.misc_type},
            {"category", data.misc_type},
            {"misc_type", data.misc_type},
            {"scale", scale},
            {"flipped", int{pose.flipped}},
            {"rotation", 360 - node->Rotation()},
            {"item_id", data.item_id},
            {"color", data.color},
            {"num", data.num},
            {"x_pos", static_cast<int>(position.x)},
            {"y_pos", static_cast<int>(position.y)},
            {"z-index", depth}};
}

Rect FurnitureItem::VisibleRect() const {
    const Rect whole = node->LocalRect();
    const TexturePtr texture = image->GetTexture();
    // Furniture fills its picture, but a figure stands on a canvas with room to spare.
    if (data.misc_type == "item" || !texture) return whole;
    return Rect::FromSize(whole.min + texture->OpaqueBounds().min, texture->OpaqueBounds().Size());
}

void FurnitureItem::ShowPose() {
    const Vec2 centre = pose.position + node->Size() * (pose.scale / 2);
    node->SetAnchoredPosition({centre.x, -centre.y});
    node->SetRotation(pose.rotation);
    node->SetScale({pose.flipped ? -pose.scale : pose.scale, pose.scale});
    AlignView();
}

void FurnitureItem::ShowView(TexturePtr viewTexture) {
    image->SetMaterial(std::make_shared<Material>(Material{.addTexture = std::move(viewTexture)}));
    AlignView();
}

// The view lies behind the whole room, at one pixel to the room unit.
void FurnitureItem::AlignView() const {
    const MaterialPtr& material = image->GetMaterial();
    if (!material || !material->addTexture) return;
    const Vec2 view = material->addTexture->Size();
    const Vec2 tiling{node->Width() * pose.scale / view.x, node->Height() * pose.scale / view.y};
    material->addTiling = tiling;
    material->addOffset = {pose.position.x / view.x, 1 - tiling.y - pose.position.y / view.y};
}

void FurnitureItem::OnPointerClick(const Pointer& pointer) {
    const bool isSelectable = !IsBackground(data.item_type);
    if (isSelectable && Distance(pointer.position, pointer.pressPosition) <= deltaClickThreshold) onTapped();
}

void FurnitureItem::OnDrag(const Pointer& pointer) {
    const bool isPinching = Input::Touches().size() > 1;
    if (!isSelected || isPinching) return;
    const Node* layer = node->Parent();
    const Vec2 step = layer->ScreenToLocal(pointer.position) - layer->ScreenToLocal(pointer.position - pointer.delta);

    // The middle of what shows stays in the room, so that it can always be taken hold of again.
    const Vec2 middle = VisibleRect().Center();
    const Vec2 reach = Vec2{node->Width() / 2 + middle.x, node->Height() / 2 - middle.y} * GetScale();
    pose.position = {std::clamp(pose.position.x + step.x, -reach.x, kRoomSize.x - reach.x),
                     std::clamp(pose.position.y - step.y, -reach.y, kRoomSize.y - reach.y)};
    ShowPose();
    onMoved();
}

} // namespace velmora
