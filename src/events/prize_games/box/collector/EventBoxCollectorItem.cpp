#include "events/prize_games/box/collector/EventBoxCollectorItem.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "avatar/models/BasicModelController.h"
#include "avatar/models/ModelController.h"
#include "core/state/EventsData.h"
#include "engine/Random.h"
#include "engine/input/HitTest.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/graphics/Image.h"
#include "events/prize_games/box/collector/EventBoxArt.h"
#include "shell/GUIManager.h"
#include "shell/loading/SceneLoadingScreen.h"
#include "ui_kit/panels/PanelController.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

namespace {

/// How often the item looks whether something has come over the scene.
constexpr float kLookEverySeconds = 0.2f;
/// The places tried, across and up the container, when the random one has a figure at it.
constexpr int kColumnsTried = 5;
constexpr int kRowsTried = 7;
/// How many points across and up the item it looks at a figure's pictures, and how opaque one must be to count.
constexpr int kPointsAcross = 5;
constexpr float kLeastOpacityCovered = 0.1f;
/// Where, across and up the item, it looks what lies under it.
constexpr Vec2 kPointsLookedUnder[] = {{0.5f, 0.5f}, {0.2f, 0.2f}, {0.8f, 0.2f}, {0.2f, 0.8f}, {0.8f, 0.8f}};

/// A backdrop, a scroller or a window's own ground, which the item may lie over: it reaches across most of the screen.
/// So may a figure's own button, which the rule for figures minds.
bool IsGround(const Node* under) {
    if (!under) return true;
    const Vec2 size = under->CanvasBounds().Size();
    const Vec2 screen = Screen::CanvasSize();
    if (size.x >= screen.x * 0.6f && size.y >= screen.y * 0.4f) return true;
    return !under->GetAllInChildren<ModelController>().empty() ||
           !under->GetAllInChildren<BasicModelController>().empty();
}

bool HasPopupUp(const Node& root) {
    // A dialog that waits in its scene is there all along, unseen until it is shown.
    for (const PopupController* popup : root.GetAllInChildren<PopupController>())
        if (!popup->HidingInProgress && popup->shaderAlphaTween->Factor > 0) return true;
    for (const PanelController* panel : root.GetAllInChildren<PanelController>())
        if (panel->isPanelOpened && !panel->isHidingInProgress) return true;
    return false;
}

} // namespace

REGISTER_COMPONENT(EventBoxCollectorItem);

void EventBoxCollectorItem::OnCreate() {
    itemToCollect->onClick.Connect(this, &EventBoxCollectorItem::OnClickItem);
}

void EventBoxCollectorItem::Show(Node& container, Callback<Ref<EventBoxCollectorItem>> onClicked) {
    itemThumbView->Load(EventBoxArt::Path("collected-currency.png"));
    onButtonClickedAction = std::move(onClicked);
    if (halfWidth < 0 || halfHeight < 0) {
        halfWidth = itemToCollect->node->Width() / 2;
        halfHeight = itemToCollect->node->Height() / 2;
    }
    placeIn = &container;
    node->SetActive(true);
    itemToCollect->node->SetActive(false);
    PlaceOnceUncovered();
}

// Under the cover of a scene that comes, or of its loading screen, nothing of it can be seen to keep clear of.
void EventBoxCollectorItem::PlaceOnceUncovered() {
    if (!placeIn || IsSceneCoverUp()) return;
    isPlaced = PlaceInside(*std::exchange(placeIn, {}));
    groundUnder = NodesUnder();
    itemToCollect->node->SetActive(IsShown());
}

bool EventBoxCollectorItem::IsSceneCoverUp() {
    if (GUIManager::instance && GUIManager::instance->splashScreen &&
        GUIManager::instance->splashScreen->node->IsActiveInTree())
        return true;
    const Node* scene = Scenes::Current().Root();
    return scene && std::ranges::any_of(scene->GetAllInChildren<SceneLoadingScreen>(),
                                        [](const Component* loading) { return loading->node->IsActiveInTree(); });
}

bool EventBoxCollectorItem::PlaceInside(const Node& container) {
    const float width = container.Width();
    const float height = container.Height();
    const Vec2 least{overallPadding + halfWidth - width / 2, halfHeight + overallPadding + bottomPadding - height / 2};
    const Vec2 most{width / 2 - halfWidth - overallPadding, height / 2 - halfHeight - overallPadding - topPadding};
    const Vec2 chosen{Random::Range(least.x, most.x), Random::Range(least.y, most.y)};
    // The random place, or else the nearest place of a grid, that no figure is drawn at and no control stands at;
    // without such a place, the nearest that no control stands at, and without that, none: the item waits out the
    // scene unseen. The grid draws no random numbers, so that what comes after stays as it would be.
    std::vector<Vec2> places;
    for (int column = 0; column < kColumnsTried; ++column)
        for (int row = 0; row < kRowsTried; ++row)
            places.push_back({least.x + (most.x - least.x) * column / (kColumnsTried - 1),
                              least.y + (most.y - least.y) * row / (kRowsTried - 1)});
    std::ranges::sort(places, {}, [&chosen](const Vec2& place) { return (place - chosen).Length(); });
    places.insert(places.begin(), chosen);
    std::optional<Vec2> clearOfControls;
    for (const Vec2& place : places) {
        node->SetLocalPosition(place);
        if (!std::ranges::all_of(NodesUnder(), IsGround)) continue;
        if (IsClearOfFigures(itemToCollect->node->CanvasBounds())) return true;
        if (!clearOfControls) clearOfControls = place;
    }
    node->SetLocalPosition(clearOfControls.value_or(chosen));
    return clearOfControls.has_value();
}

// A figure's rectangle is much wider than she is, and on Home it fills the screen: what counts is where her pictures
// draw something. A figure whose pictures have not come yet counts by its rectangle.
bool EventBoxCollectorItem::IsClearOfFigures(const Rect& place) {
    const Node* scene = Scenes::Current().Root();
    if (!scene) return true;
    const auto isClear = [&place](const Component* figure) {
        if (!figure->node->IsActiveInTree() || !figure->node->CanvasBounds().Overlaps(place)) return true;
        bool hasPictures = false;
        for (const Image* picture : figure->node->GetAllInChildren<Image>()) {
            if (!picture->node->IsActiveInTree() || !picture->GetSprite()) continue;
            hasPictures = true;
            if (DrawsWithin(*picture, place)) return false;
        }
        return hasPictures;
    };
    return std::ranges::all_of(scene->GetAllInChildren<ModelController>(), isClear) &&
           std::ranges::all_of(scene->GetAllInChildren<BasicModelController>(), isClear);
}

bool EventBoxCollectorItem::DrawsWithin(const Image& picture, const Rect& place) {
    const Rect bounds = picture.node->CanvasBounds();
    if (!bounds.Overlaps(place)) return false;
    for (int column = 0; column < kPointsAcross; ++column) {
        for (int row = 0; row < kPointsAcross; ++row) {
            const Vec2 share{float(column) / (kPointsAcross - 1), float(row) / (kPointsAcross - 1)};
            const Vec2 point = place.min + place.Size() * share;
            if (!bounds.Contains(point)) continue;
            if (picture.OpacityAt(picture.node->CanvasToLocal(point)) >= kLeastOpacityCovered) return true;
        }
    }
    return false;
}

std::vector<Ref<Node>> EventBoxCollectorItem::NodesUnder() const {
    std::vector<Ref<Node>> under;
    const Rect bounds = itemToCollect->node->CanvasBounds();
    for (const Vec2 at : kPointsLookedUnder) {
        const std::vector<Node*> hits = AllHitsAt(Screen::CanvasToScreen(bounds.min + bounds.Size() * at));
        const auto below = std::ranges::find_if(hits, [this](const Node* hit) { return !hit->IsWithin(node); });
        under.emplace_back(below == hits.end() ? nullptr : *below);
    }
    return under;
}

// Whatever comes over its place after it was placed (a sheet, a window, a wheel, a cart) takes the taps there
// instead of what lay under it then. It stays over the scene, as it is placed, but never over what covers the scene.
bool EventBoxCollectorItem::IsCovered() const {
    const std::vector<Ref<Node>> now = NodesUnder();
    return !std::ranges::equal(now, groundUnder, {}, &Ref<Node>::Get, &Ref<Node>::Get);
}

bool EventBoxCollectorItem::IsShown() const {
    return isPlaced && !IsUnderPopup() && !IsCovered();
}

bool EventBoxCollectorItem::IsUnderPopup() {
    const Node* scene = Scenes::Current().Root();
    return (scene && HasPopupUp(*scene)) || (GUIManager::instance && HasPopupUp(*GUIManager::instance->node));
}

// A popup, a panel or a window of the scene that comes while the item lies over the scene covers it, as its dim covers
// the scene: the item is drawn over the scene and would otherwise stand bright over it.
void EventBoxCollectorItem::OnFrame() {
    secondsSinceLook += Time::Delta();
    if (secondsSinceLook < kLookEverySeconds) return;
    secondsSinceLook = 0;
    if (placeIn) return PlaceOnceUncovered();
    const bool isShown = IsShown();
    if (itemToCollect->node->IsActive() != isShown) itemToCollect->node->SetActive(isShown);
}

void EventBoxCollectorItem::OnClickItem() {
    if (Callback<Ref<EventBoxCollectorItem>> action = std::exchange(onButtonClickedAction, {})) action(this);
}

} // namespace velmora
