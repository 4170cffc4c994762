#include "monkey/Curiosity.h"

#include "base/Strings.h"
#include "engine/ui/controls/Toggle.h"
#include "screen/Sight.h"

namespace velmora {
namespace {

// Appeal falls with every touch, so a way out is taken in the end: once all else on the screen has grown dull.
constexpr double kAppealOfBars = 0.04;
constexpr double kAppealOfWayOut = 0.1;
// What a tap has just brought up, such as a save button or a confirmation, is how one gets further.
constexpr double kAppealOfNews = 4;
constexpr size_t kMostCellsCounted = 4;
// Forms want their boxes ticked, and a tab that is chosen already shows nothing new.
constexpr double kAppealOfTicked = 0.1;

constexpr const char* kWordsOfLeaving[] = {"close", "back", "cancel", "discard", "shader", "logout"};

bool LooksLikeWayOut(const Node& node) {
    const std::string name = ToLower(node.name);
    return std::ranges::any_of(kWordsOfLeaving, [&](const char* word) { return Contains(name, word); });
}

bool IsTicked(const Tappable& choice) {
    const auto* toggle = choice.node->Get<Toggle>();
    return toggle && toggle->IsOn();
}

} // namespace

Tappable Curiosity::Choose(const std::vector<Tappable>& choices) {
    Offer offer;
    for (const Tappable& choice : choices) offer[choice.node->Path()].push_back(choice);

    std::vector<double> appeals;
    std::set<std::string> offered;
    for (const auto& [path, alike] : offer) {
        appeals.push_back(Appeal(path, alike));
        offered.insert(path);
    }
    turnsWithoutChange = offered == lastOffered ? turnsWithoutChange + 1 : 0;
    lastOffered = std::move(offered);

    const auto& [path, alike] =
        *std::next(offer.begin(), std::discrete_distribution(appeals.begin(), appeals.end())(dice));
    ++touches[path];
    lastChosen = path;
    return alike[dice() % alike.size()];
}

double Curiosity::Appeal(const std::string& path, const std::vector<Tappable>& alike) const {
    const auto touched = touches.find(path);
    const double freshness = 1.0 / (1 + (touched == touches.end() ? 0 : touched->second));
    const Node& node = *alike.front().node;
    if (Sight::IsOnBars(node)) return freshness * kAppealOfBars;
    if (waysOut.contains(path) || LooksLikeWayOut(node)) return freshness * kAppealOfWayOut;
    const auto cells = static_cast<double>(std::min(alike.size(), kMostCellsCounted));
    const double ticking = std::ranges::all_of(alike, IsTicked) ? kAppealOfTicked : 1;
    return freshness * cells * ticking * (lastOffered.contains(path) ? 1 : kAppealOfNews);
}

} // namespace velmora
