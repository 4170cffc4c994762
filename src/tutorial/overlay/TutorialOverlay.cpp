// The overlay half of `Tutorial`: what the scripts show and block with.
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <span>

#include "engine/input/Input.h"
#include "engine/scene/Screen.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Group.h"
#include "engine/ui/layout/Layout.h"
#include "events/seasons/FSProgressChest.h"
#include "home/screen/HomeEntries.h"
#include "home/screen/HomeScroller.h"
#include "home/screen/LadyInfoPanel.h"
#include "home/screen/ProfileController.h"
#include "home/screen/SideEntries.h"
#include "shell/GUIManager.h"
#include "shell/hud/FooterBar.h"
#include "shell/hud/HeaderBar.h"
#include "tutorial/Tutorial.h"
#include "tutorial/overlay/TooltipPlacement.h"
#include "tutorial/overlay/TutorialBlocker.h"
#include "tutorial/overlay/TutorialHand.h"
#include "ui_kit/guide/TutorialTooltip.h"
#include "ui_kit/panels/PanelController.h"
#include "ui_kit/tooltips/TooltipController.h"

namespace velmora {
namespace {

constexpr float kBlockerFadeSeconds = 0.3f;
/// Between a bubble and what it leaves in sight, in canvas units.
constexpr float kTooltipGap = 12;
/// The least that a bubble is drawn, of its size, to find a place that covers nothing: its words stay as readable as
/// the others' (at two thirds they were hard to read, and giving up the last-named thing is the lesser harm).
constexpr float kSmallestTooltip = 0.85f;
/// Of the guide's portrait's side, how far in from each edge its round begins to count.
constexpr float kPortraitCornerShare = 0.12f;

/// The safe area between the header and the footer, where a bubble that steps aside may go. A footer that the guide
/// holds under its bars, none of its buttons in the hole nor kept in sight, takes a bubble too: she can tap none of
/// them, and a panel that fills the screen above it, as the daily wheel, leaves no other room.
Rect TooltipRoom(std::span<const Rect> keepInSight, bool isBlocked) {
    Rect room = Screen::CanvasSafeArea();
    const GUIManager* shell = GUIManager::instance.Get();
    if (!shell) return room;
    if (const Node& header = *shell->Header->node; header.IsActiveInTree())
        room.max.y = std::min(room.max.y, header.CanvasBounds().min.y);
    if (const Node& footer = *shell->Footer->node; footer.IsActiveInTree()) {
        const Rect bar = footer.CanvasBounds();
        const bool isInSight =
            std::ranges::any_of(keepInSight, [&bar](const Rect& thing) { return thing.Overlaps(bar); });
        if (isInSight || !isBlocked) room.min.y = std::max(room.min.y, bar.max.y);
    }
    return room;
}

/// What a column shows of itself: its entries that show, rather than the room it keeps for all of them. A column at a
/// side of her lady that shows two entries leaves the rest of its side to a bubble.
Rect ShownPart(const Node& column) {
    std::optional<Rect> shown;
    for (const Node* entry : column.Children()) {
        if (!entry->IsActive()) continue;
        shown = shown ? shown->Union(entry->CanvasBounds()) : entry->CanvasBounds();
    }
    return shown.value_or(column.CanvasBounds());
}

/// A screen's tooltip closes at her next tap, which it catches all over the screen; under the blocker that tap could
/// only land in the hole, where it would close the tooltip instead of reaching what the guide points at.
void CloseScreenTooltips() {
    for (int open = 0; open < 8; ++open) {
        TooltipController* tooltip = FindAnywhere<TooltipController>();
        if (!tooltip) return;
        tooltip->Hide();
    }
}

/// Whether the hand at rest lies over the guide's portrait: over the round of her face, within its square.
bool IsPortraitUnderHand(const TutorialTooltip& tooltip, const TutorialHand& hand) {
    const Node& portrait = *tooltip.imgGuide->node;
    if (!hand.IsTapping() || !tooltip.IsActive()) return false;
    const float corner = portrait.CanvasBounds().Width() * kPortraitCornerShare;
    const Rect round = portrait.CanvasBounds().Inset({corner, corner, corner, corner});
    constexpr int kSide = 7;
    for (int step = 0; step < kSide * kSide; ++step) {
        const Vec2 at{Lerp(round.min.x, round.max.x, static_cast<float>(step % kSide) / (kSide - 1)),
                      Lerp(round.min.y, round.max.y, static_cast<float>(step / kSide) / (kSide - 1))};
        if (hand.Covers(at)) return true;
    }
    return false;
}

} // namespace

void Tutorial::ShowBigTooltip(const std::string& description, Vec2 anchoredPosition, bool showButton,
                              const std::string& buttonText, Action onClickAction) {
    const float height = Screen::CanvasSafeArea().Height();
    bigTooltipPosition = {anchoredPosition.x, anchoredPosition.y / kTooltipReferenceHeight * height};
    bigTooltip->ShowTooltip(description, bigTooltipPosition, showButton, buttonText, std::move(onClickAction));
    PlaceClear(*bigTooltip, bigTooltipPosition);
}

void Tutorial::MoveBigTooltip(Vec2 anchoredPosition) {
    const float height = Screen::CanvasSafeArea().Height();
    bigTooltipPosition = {anchoredPosition.x, anchoredPosition.y / kTooltipReferenceHeight * height};
    if (bigTooltip->IsActive()) PlaceClear(*bigTooltip, bigTooltipPosition);
}

void Tutorial::ShowSmallTooltip(const std::string& description, Vec2 anchoredPosition) {
    const float height = Screen::CanvasSafeArea().Height();
    smallTooltipPosition = {anchoredPosition.x, anchoredPosition.y / kTooltipReferenceHeight * height};
    smallTooltip->ShowTooltip(description, smallTooltipPosition);
    PlaceClear(*smallTooltip, smallTooltipPosition);
}

void Tutorial::KeepTooltipsClearOf(const Node* thing) {
    if (thing) tooltipsClearOf.emplace_back(const_cast<Node*>(thing));
}

void Tutorial::OnLateFrame() {
    ComeOverWhatItPointsAt();
    HideTooltipsUnderNotice();
    blocker->SetUnderNotice(IsUnderWholeScreenNotice());
    LightOnlyTheTabPointedAt();
    if (bigTooltip->IsActive()) PlaceClear(*bigTooltip, bigTooltipPosition);
    if (smallTooltip->IsActive()) PlaceClear(*smallTooltip, smallTooltipPosition);
}

// The scripts' places were chosen for another screen, where a bubble at the top left the screen's title in sight and
// one in the middle left the lady; here they may fall on what the bubble speaks of, so it steps above or below it.
void Tutorial::PlaceClear(TutorialTooltip& tooltip, Vec2 wanted) {
    Node& container = *tooltip.rectContainer;
    const std::vector<Rect> keepInSight = TooltipsKeepInSight();
    Vec2 place = wanted;
    bool isCompact = false;
    float narrowShare = 1;
    float scale = 1;
    if (!keepInSight.empty()) {
        // Measured as wide as it is made: narrower, her words wrap on more lines.
        tooltip.SetNarrow(1);
        Layout::Settle(container);
        const float unitsPerCanvas =
            container.Parent()->CanvasBounds().Height() / std::max(container.Parent()->Height(), 1.f);
        // Measured where it stands and moved to where the script put it; across a mirrored screen, the other way.
        const float across = container.IsInMirroredTree() ? -1.f : 1.f;
        const Vec2 toWanted =
            Vec2{(wanted.x - container.AnchoredPosition().x) * across, wanted.y - container.AnchoredPosition().y} *
            unitsPerCanvas;
        const Vec2 middle = container.CanvasBounds().Center() + toWanted;
        // Measured as drawn, and so at the scale that it took last: here at its full size.
        const float drawn = container.Scale().y > 0 ? container.Scale().y : 1;
        const auto atWanted = [toWanted, middle, drawn](Rect bounds) {
            return ScaledAbout({bounds.min + toWanted, bounds.max + toWanted}, middle, 1 / drawn);
        };
        const Rect room = TooltipRoom(keepInSight, blocker->IsActive() && blocker->IsHolding());
        const Rect whole = atWanted(tooltip.Bounds(false));
        float up = ShiftClearOf(whole, keepInSight, room, kTooltipGap);
        // Where no place takes the guide and her words without hiding something, her words alone may find one, then
        // her words in a narrower bubble at a side of the screen; where they find none either, as between the salon's
        // strips of colours and its undo on a short screen, the whole bubble is drawn smaller rather than over one of
        // them.
        if (!LeavesInSight(whole, up, keepInSight)) {
            const Rect words = atWanted(tooltip.Bounds(true));
            if (const float wordsUp = ShiftClearOf(words, keepInSight, room, kTooltipGap);
                LeavesInSight(words, wordsUp, keepInSight)) {
                isCompact = true;
                up = wordsUp;
            } else if (const std::optional<Vec2> aside = PlaceNarrow(tooltip, atWanted, keepInSight, room)) {
                isCompact = true;
                narrowShare = tooltip.NarrowShare();
                place.x += aside->x / unitsPerCanvas * across;
                up = aside->y;
            } else {
                scale = ScaleToFit(whole, middle, keepInSight, room, kTooltipGap, kSmallestTooltip);
                up = ShiftClearOf(ScaledAbout(whole, middle, scale), keepInSight, room, kTooltipGap);
            }
        }
        place.y += up / unitsPerCanvas;
    }
    // A hand that can rest nowhere but over her portrait, as on a footer's tab beside a bubble low over it, leaves
    // her words alone where they stand: a finger through her face reads as hers.
    if (!isCompact && IsPortraitUnderHand(tooltip, *hand)) isCompact = true;
    tooltip.SetNarrow(narrowShare);
    tooltip.SetCompact(isCompact);
    if (container.Scale() != Vec2{scale, scale}) container.SetScale({scale, scale});
    if (container.AnchoredPosition() != place) container.SetAnchoredPosition(place);
}

// The narrower bubble at a side of the screen, the widest that finds a place, and of the two sides the one nearest to
// where the script put it: how far it goes across and up, in canvas units. The bubble is left that narrow.
std::optional<Vec2> Tutorial::PlaceNarrow(TutorialTooltip& tooltip, const std::function<Rect(Rect)>& atWanted,
                                          std::span<const Rect> keepInSight, const Rect& room) {
    for (const float share : TutorialTooltip::kNarrowShares) {
        tooltip.SetNarrow(share);
        Layout::Settle(*tooltip.rectContainer);
        const Rect words = atWanted(tooltip.Bounds(true));
        std::optional<Vec2> nearest;
        // Narrower, her words take more lines and reach lower: a bubble that would reach below the room, over the
        // footer's words say, first rises into it.
        const float intoRoom = std::max(0.f, room.min.y - words.min.y) - std::max(0.f, words.max.y - room.max.y);
        const auto tryAcross = [&](float across) {
            const Rect moved = {words.min + Vec2{across, intoRoom}, words.max + Vec2{across, intoRoom}};
            if (!HasPlaceClearOf(moved, keepInSight, room, kTooltipGap)) return;
            const float up = intoRoom + ShiftClearOf(moved, keepInSight, room, kTooltipGap);
            if (!nearest || std::abs(up) < std::abs(nearest->y)) nearest = Vec2{across, up};
        };
        tryAcross(room.min.x + kTooltipGap - words.min.x);
        tryAcross(room.max.x - kTooltipGap - words.max.x);
        // Where what it speaks of stands at both sides, as the salon's strips of what she wears and of colours, the
        // narrower bubble goes between them, in the middle.
        if (!nearest) tryAcross(room.Center().x - words.Center().x);
        if (nearest) return nearest;
    }
    tooltip.SetNarrow(1);
    Layout::Settle(*tooltip.rectContainer);
    return std::nullopt;
}

// The shell's notices are drawn over the guide, which leaves a notice that comes in a step's way to be read and
// answered. A notice that the guide itself points into, as the level-up notice of a won duel, would hide its hand and
// its bubble: then the guide stands over it, until the hole leaves it.
void Tutorial::ComeOverWhatItPointsAt() {
    Node* ours = node->Parent();
    Node* host = ours ? ours->Parent() : nullptr;
    if (!host) return;
    const Node* target = blocker->IsActive() ? blocker->Target() : nullptr;
    Node* holder = nullptr;
    for (Node* layer : host->Children()) {
        if (layer != ours && target && target->IsWithin(layer)) holder = layer;
    }
    if (holder && holder->SiblingIndex() > ours->SiblingIndex()) {
        placeUnderNotice = ours->SiblingIndex();
        ours->SetSiblingIndex(holder->SiblingIndex());
    } else if (!holder && placeUnderNotice >= 0) {
        ours->SetSiblingIndex(placeUnderNotice);
        placeUnderNotice = -1;
    }
}

bool Tutorial::IsUnderNotice() const {
    const Node* ours = node->Parent();
    const Node* host = ours ? ours->Parent() : nullptr;
    if (!host) return false;
    for (const Node* layer : host->Children()) {
        if (layer->SiblingIndex() <= ours->SiblingIndex() || !layer->IsActiveInTree()) continue;
        for (const Node* shown : layer->Children())
            if (shown->IsActiveInTree()) return true;
    }
    return false;
}

bool Tutorial::IsUnderWholeScreenNotice() const {
    const Node* ours = node->Parent();
    const Node* host = ours ? ours->Parent() : nullptr;
    if (!host) return false;
    const Rect screen = Screen::CanvasSafeArea();
    for (const Node* layer : host->Children()) {
        if (layer->SiblingIndex() <= ours->SiblingIndex() || !layer->IsActiveInTree()) continue;
        for (const Node* shown : layer->Children()) {
            const Rect bounds = shown->CanvasBounds();
            const bool isWhole = bounds.min.x <= screen.min.x + 1 && bounds.min.y <= screen.min.y + 1 &&
                                 bounds.max.x >= screen.max.x - 1 && bounds.max.y >= screen.max.y - 1;
            if (shown->IsActiveInTree() && isWhole) return true;
        }
    }
    return false;
}

// A popup that opens over what the guide points at is hers to answer whole: until the opening has moved to it, her
// words would keep clear of the control beneath and lie over the popup's buttons. Her home before its profile, or
// while its first visit glides back to her, shows neither her name plate nor her entries, which her words keep clear
// of once they come, and would jump aside then.
void Tutorial::HideTooltipsUnderNotice() {
    const bool isWaiting = IsUnderNotice() || blocker->IsPopupComing() || IsHomeComing();
    const float alpha = isWaiting ? 0.f : 1.f;
    for (TutorialTooltip* tooltip : {bigTooltip.Get(), smallTooltip.Get()}) {
        if (Group* group = tooltip->node->Get<Group>(); group && group->Alpha() != alpha) group->SetAlpha(alpha);
    }
}

/// The hole, unless it is a bubble's own button or takes the whole screen (a notice open to her taps whole, where the
/// script names what to leave in sight), and even after `LetTooltipsOverHole` while it is on a popup that the guide
/// has stepped aside for; what the script named; and the season's chest while her keys fly into it, and
/// its place after.
std::vector<Rect> Tutorial::TooltipsKeepInSight() const {
    std::vector<Rect> things;
    const Node* target = blocker->Target();
    const bool isOwnButton = target && (target->IsWithin(bigTooltip->node) || target->IsWithin(smallTooltip->node));
    const std::optional<Rect> hole = blocker->IsActive() ? blocker->Hole() : std::nullopt;
    // A popup that the guide has stepped aside for is hers to answer whole: words over the scene that may lie over
    // the rest of the hole keep clear of it, or they would lie over its buttons.
    const bool isHoleInSight = isHoleKeptInSight || blocker->IsSteppedAside();
    if (isHoleInSight && hole && !isOwnButton && !IsWholeRoom(*hole)) things.push_back(*hole);
    for (const Ref<Node>& thing : tooltipsClearOf) {
        if (thing && thing->IsActiveInTree()) things.push_back(thing->CanvasBounds());
    }
    // Home's name plate and entries at her lady's sides, after all that a script names: on a short screen a bubble
    // low above the footer would hide the lowest of them, and one at the top her name. Under a panel, as the events',
    // they are out of sight already, and a bubble that kept clear of them would be sent off the panel it speaks of.
    if (const ProfileController* home = ProfileController::instance.Get();
        home && home->node->IsActiveInTree() && !IsHomeUnderPanel()) {
        for (const Node* side : {static_cast<const Node*>(home->ladyInfo->node), home->entries->Column(),
                                 static_cast<const Node*>(home->sideEntries->node)})
            if (side && side->IsActiveInTree()) things.push_back(ShownPart(*side));
        // The way to the companions is one button, whose pill may stand inside its edges: all of it counts.
        if (const Node* companions = home->homeScroller->CompanionsButton(); companions && companions->IsActiveInTree())
            things.push_back(ShownPart(*companions).Union(companions->CanvasBounds()));
    }
    // Where the chest has stood stays in sight until the bubble hides: as it slides out, the bubble would come back up
    // from under its place, away from where her finger is on its way to the Ok.
    if (const FSProgressChest* chest = FSProgressChest::instance.Get(); chest && chest->node->IsActiveInTree()) {
        const Rect bounds = chest->node->CanvasBounds();
        if (bounds.Overlaps(Screen::CanvasSafeArea())) chestPlace = chestPlace ? chestPlace->Union(bounds) : bounds;
    }
    if (chestPlace) things.push_back(*chestPlace);
    return things;
}

bool Tutorial::IsHomeComing() {
    const ProfileController* home = ProfileController::instance.Get();
    return home && home->node->IsActiveInTree() && (!home->profileData || home->homeScroller->IsPlayingFirstVisit());
}

bool Tutorial::IsHomeUnderPanel() {
    const GUIManager* shell = GUIManager::instance.Get();
    if (!shell) return false;
    return std::ranges::any_of(shell->panelContainer->Children(), [](const Node* child) {
        const PanelController* panel = child->Get<PanelController>();
        return panel && child->IsActive() && panel->isPanelOpened && !panel->isHidingInProgress;
    });
}

bool Tutorial::IsWholeRoom(const Rect& hole) {
    // The hole's edges lie on whole pixels: one that fills the room may fall short of its edges by less than one.
    constexpr float kPixel = 1.5f;
    const Rect room = TooltipRoom({}, false);
    return hole.min.x <= room.min.x + kPixel && hole.min.y <= room.min.y + kPixel &&
           hole.max.x >= room.max.x - kPixel && hole.max.y >= room.max.y - kPixel;
}

void Tutorial::UpdateBigTooltipText(const std::string& newDescription) {
    bigTooltip->UpdateTooltipText(newDescription);
}

void Tutorial::UpdateSmallTooltipText(const std::string& newDescription) {
    smallTooltip->UpdateTooltipText(newDescription);
}

void Tutorial::ToggleSmallTooltip() {
    smallTooltip->ToggleTooltip();
}

void Tutorial::HideTooltips() {
    bigTooltip->SetActive(false);
    smallTooltip->SetActive(false);
    tooltipsClearOf.clear();
    chestPlace.reset();
    isHoleKeptInSight = true;
}

void Tutorial::BlockAroundTarget(const Node* target, std::optional<Insets> padding) {
    if (target != blocker->Target()) CloseScreenTooltips();
    blocker->SetTarget(target, padding);
    if (!blocker->IsActive()) blocker->Enable(kBlockerFadeSeconds);
}

void Tutorial::BlockOnPosition(Vec2 position, Vec2 size, std::optional<Insets> padding) {
    CloseScreenTooltips();
    blocker->SetPosition(position, size, padding);
    if (!blocker->IsActive()) blocker->Enable(kBlockerFadeSeconds);
}

void Tutorial::BlockEverything() {
    if (blocker->Hole()) CloseScreenTooltips();
    blocker->BlockEverything();
    if (!blocker->IsActive()) blocker->Enable(kBlockerFadeSeconds);
}

void Tutorial::SetBlockerOffset(Insets blockerOffset) {
    blocker->SetBlockerOffset(blockerOffset);
    if (!blocker->IsActive()) blocker->Enable(kBlockerFadeSeconds);
}

void Tutorial::BlockingDisable() {
    if (blocker->IsActive()) blocker->Disable(0);
}

void Tutorial::ShowHand(Vec2 position, HandType handType, bool isRotationNeeded) {
    hand->ShowHand(position, handType, isRotationNeeded);
}

void Tutorial::ShowHand(const Node* target, HandType handType, bool isRotationNeeded, Vec2 offset) {
    hand->ShowHand(target, offset, handType, isRotationNeeded);
}

void Tutorial::ShowHandWithRipple(const Node* target, HandType handType, bool isRotationNeeded, Vec2 offset) {
    ShowHand(target, handType, isRotationNeeded, offset);
}

void Tutorial::HideHand() {
    hand->HideHand();
}

void Tutorial::SetRotation(float movementAcceleration, float rotationAcceleration) {
    hand->SetRotation(movementAcceleration, rotationAcceleration);
}

void Tutorial::ContinueUsingHand(bool isRotationNeeded) {
    hand->ContinueUsingHand(isRotationNeeded);
}

void Tutorial::ShowDarkBackground(Color color) {
    goDarkBackground->Get<Graphic>()->SetColor(color);
    goDarkBackground->SetActive(true);
}

void Tutorial::HideAll() {
    goDarkBackground->SetActive(false);
    HideTooltips();
    HideHand();
    BlockingDisable();
}

void Tutorial::SetGraphicsMaterial(const MaterialPtr& newMaterial, const Node* target) {
    // A group lends its material to the graphics below it that have none of their own, such as a locked grey.
    if (target) const_cast<Node*>(target)->GetOrAdd<Group>()->SetMaterial(newMaterial);
}

void Tutorial::Shine(const Node* target) const {
    SetGraphicsMaterial(materialShine, target);
    const std::vector<Node*> tabs = FooterTabs();
    if (std::ranges::find(tabs, target) != tabs.end()) shiningTabs.emplace_back(const_cast<Node*>(target));
}

void Tutorial::Unshine(const Node* target) {
    SetGraphicsMaterial(nullptr, target);
    if (instance) std::erase_if(instance->shiningTabs, [target](const Ref<Node>& tab) { return tab.Get() == target; });
}

std::vector<Node*> Tutorial::FooterTabs() {
    const GUIManager* shell = GUIManager::instance.Get();
    if (!shell || !shell->Footer) return {};
    const FooterBar& footer = *shell->Footer;
    return {footer.FooterBtnHome->node, footer.FooterBtnCity->node, footer.FooterBtnVipShop->node,
            footer.FooterBtnEvents->node};
}

// A tab shines to call her there. Under a notice or a popup that the guide has stepped aside for, or once the guide
// points elsewhere, a shining tab would show through their dim and call her away from what she is to answer; one that
// a step left shining when it ended would go on calling her home through every later step.
void Tutorial::LightOnlyTheTabPointedAt() {
    std::erase_if(shiningTabs, [this](const Ref<Node>& tab) { return !tab || tab.Get() != blocker->Target(); });
    const bool isInSight = blocker->IsActive() && !blocker->IsSteppedAside() && !IsUnderNotice();
    const auto isShone = [this](const Node* tab) {
        return std::ranges::any_of(shiningTabs, [tab](const Ref<Node>& shone) { return shone.Get() == tab; });
    };
    const Node* calledTo = nullptr;
    for (Node* tab : FooterTabs()) {
        const bool isLit = isInSight && isShone(tab);
        const Group* group = tab->Get<Group>();
        const bool isShining = group && group->GetMaterial() == materialShine;
        if (isShining != isLit) SetGraphicsMaterial(isLit ? materialShine : nullptr, tab);
        // A tab that the opening lights calls her there as one that shines does, as the way to the city from her
        // pet's room.
        if (isLit || (isInSight && tab == blocker->Target())) calledTo = tab;
    }
    // Her place's tab, lit under the dim beside the one that shines or stands in the opening, would look chosen too.
    if (GUIManager::instance && GUIManager::instance->Footer) GUIManager::instance->Footer->LightOnly(calledTo);
}

Routine Tutorial::WaitForUserInput(Action onFinish) {
    co_await NextFrame();
    co_await Until([] { return Input::PointerUp(); });
    onFinish();
}

} // namespace velmora
