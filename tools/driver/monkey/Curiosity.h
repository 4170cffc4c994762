#pragma once

#include <map>
#include <random>
#include <set>

#include "engine/input/HitTest.h"

namespace velmora {

/// Chooses what the monkey touches: what it has touched least and what has just appeared, and seldom a way out.
class Curiosity {
public:
    explicit Curiosity(std::mt19937& dice) : dice(dice) {}

    /// One of the choices, of which there must be some.
    Tappable Choose(const std::vector<Tappable>& choices);
    /// The last choice has turned out to lead to another scene.
    void NoteDeparture() { waysOut.insert(lastChosen); }
    /// For how many choices in a row the very same controls have been on offer.
    int TurnsWithoutChange() const { return turnsWithoutChange; }

private:
    /// By path, so the cells of a list count as one control.
    using Offer = std::map<std::string, std::vector<Tappable>>;

    double Appeal(const std::string& path, const std::vector<Tappable>& alike) const;

    std::mt19937& dice;
    std::map<std::string, int> touches;
    std::set<std::string> waysOut;
    std::set<std::string> lastOffered;
    std::string lastChosen;
    int turnsWithoutChange = 0;
};

} // namespace velmora
