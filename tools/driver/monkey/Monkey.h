#pragma once

#include <deque>
#include <random>

#include "monkey/Coverage.h"
#include "monkey/Curiosity.h"
#include "play/Hand.h"

namespace velmora {

/// Plays at random with whatever is on screen. Its dice are its own, so the game's chances stay as they were.
class Monkey {
public:
    Monkey(const Run& run, Client& client, Hand& hand, unsigned seed)
        : run(run), client(client), hand(hand), dice(seed) {}

    /// A failure names the last things that it did.
    void Play(int steps);

private:
    void Step();
    void Act(const std::vector<Tappable>& tappables);
    void Tap(const std::vector<Tappable>& tappables);
    void FillIn(const Node& field);
    void Drag();
    void Pinch();
    void TapAnywhere();
    void GoBack();
    void Pause();
    void Note(std::string_view action);

    int Roll(size_t sides) { return static_cast<int>(dice() % sides); }
    auto Pick(const auto& list) { return list[Roll(std::size(list))]; }
    Vec2 AnyPoint();

    const Run& run;
    Client& client;
    Hand& hand;
    std::mt19937 dice;
    Curiosity curiosity{dice};
    Coverage coverage;
    std::deque<std::string> lastActions;
};

} // namespace velmora
