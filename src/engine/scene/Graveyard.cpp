#include "engine/scene/Graveyard.h"

#include <algorithm>
#include <typeindex>
#include <unordered_set>

#include "engine/Engine.h"
#include "engine/time/Time.h"
#include "engine/time/WorkTally.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Box.h"
#include "engine/ui/graphics/Group.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/AspectFitter.h"
#include "engine/ui/layout/ContentFitter.h"
#include "engine/ui/layout/Flow.h"
#include "engine/ui/layout/Grid.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LineGroup.h"

namespace velmora {
namespace {

/// Freeing a scene of 2,000 nodes took 3 to 6 ms of its successor's first frame. It takes what a busy frame leaves
/// (`Engine::kBusyFrame`), so that a frame that is already slow stays as it was, and at least the least slice, so that
/// it ends.
constexpr std::chrono::microseconds kLeastSlice{50};

struct Grave {
    std::unique_ptr<Node> node;
    int64_t frame;
};

struct State {
    std::vector<Grave> graves;
    int openings = 0;
    bool isFreeing = false;
    int64_t freed = 0;
};

State& Yard() {
    static State state;
    return state;
}

/// The engine's own widgets, which own no requests or callbacks of the game's. A class derived from one may, so the
/// type must match exactly.
bool IsPlainWidget(const Component& component) {
    static const std::unordered_set<std::type_index> plain{
        typeid(Label),         typeid(Box),           typeid(Group),        typeid(Button), typeid(Toggle),
        typeid(LayoutElement), typeid(ContentFitter), typeid(AspectFitter), typeid(Row),    typeid(Column),
        typeid(Grid),          typeid(Flow),          typeid(Image)};
    return plain.contains(typeid(component));
}

/// The freeing of one node: its children wait in turn.
void FreeOne() {
    State& yard = Yard();
    std::unique_ptr<Node> node = std::move(yard.graves.back().node);
    yard.graves.pop_back();
    yard.isFreeing = true;
    node.reset();
    yard.isFreeing = false;
}

} // namespace

Graveyard::Opening::Opening() {
    ++Yard().openings;
}

Graveyard::Opening::~Opening() {
    --Yard().openings;
}

bool Graveyard::IsOpen() {
    return Yard().openings > 0;
}

bool Graveyard::MayWait(const Component& component) {
    if (!IsPlainWidget(component)) return false;
    const auto* image = dynamic_cast<const Image*>(&component);
    // One that never showed its picture holds only its path, which is no reason to load the picture now.
    if (!image || !image->IsSpriteLoaded() || !image->GetSprite()) return true;
    // An asset's picture that a template or another view also holds: waiting keeps nothing alive. A picture that
    // the game made or downloaded goes at once, with its texture.
    const SpritePtr& sprite = image->GetSprite();
    return !sprite->path.empty() && sprite.use_count() > 1;
}

void Graveyard::Bury(std::unique_ptr<Node> root) {
    Yard().graves.push_back({std::move(root), Time::FrameCount()});
}

bool Graveyard::IsFreeing() {
    return Yard().isFreeing;
}

void Graveyard::TakeBack(std::unique_ptr<Node> child) {
    Yard().graves.push_back({std::move(child), -1});
}

void Graveyard::FreeSome(std::chrono::steady_clock::time_point frameBegan) {
    State& yard = Yard();
    if (yard.graves.empty()) return;
    const WorkTally::Stretch disposing(Work::Disposal);
    const auto end = std::max(frameBegan + Engine::kBusyFrame, std::chrono::steady_clock::now() + kLeastSlice);
    // What was buried in this frame waits for the next: this frame has just built the scene that replaced it.
    while (!yard.graves.empty() && yard.graves.back().frame < Time::FrameCount() &&
           std::chrono::steady_clock::now() < end) {
        FreeOne();
    }
}

void Graveyard::FreeAll() {
    while (!Yard().graves.empty()) FreeOne();
}

size_t Graveyard::Count() {
    return Yard().graves.size();
}

int64_t Graveyard::FreedCount() {
    return Yard().freed;
}

void Graveyard::CountFreed() {
    ++Yard().freed;
}

} // namespace velmora
