#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Group.h"

namespace velmora {

/// What the steps that order one of three things (the drinks, the food) show alike.
namespace PlanningChoices {

/// The choice and the order are two faces of one panel, of which one shows.
void ShowFace(Group& face, bool isShown);

struct Grid {
    /// Where the buttons go, and the hidden button that each is copied from.
    Node* parent = nullptr;
    const Ref<Button>* cell = nullptr;
    /// What she has had already, by key "1" to "3": marked done, and not to be chosen again.
    const std::map<std::string, bool>* done = nullptr;
    /// The choice's name is this tag and its key; its picture, this path with "{0}" for the key.
    std::string_view nameTag;
    std::string_view picturePath;
};

/// Lays out the three choices afresh, each under "order"; a tap on an open one calls `onChoose` with its key.
void ShowGrid(const Grid& grid, const Component& owner, std::function<void(const std::string& key)> onChoose);

} // namespace PlanningChoices

} // namespace velmora
