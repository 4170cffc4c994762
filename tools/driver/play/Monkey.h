#pragma once

#include <deque>
#include <random>

#include "play/Hand.h"

namespace velmora {

/// Plays at random with whatever is on screen. Its dice are its own, so the game's chances stay as they were.
class Monkey {
public:
    Monkey(Client& client, Hand& hand, unsigned seed) : client(client), hand(hand), dice(seed) {}

    /// A failure names the last things that it did.
    void Play(int steps);

private:
    void Act();
    void Tap();
    void Drag();
    void Note(std::string action);

    int Roll(size_t sides) { return static_cast<int>(dice() % sides); }
    auto Pick(const auto& list) { return list[Roll(std::size(list))]; }
    Vec2 AnyPoint();

    Client& client;
    Hand& hand;
    std::mt19937 dice;
    std::deque<std::string> lastActions;
};

} // namespace velmora
