#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

/// What a player can see of the tree.
namespace velmora::Sight {

/// Active and not faded out, though perhaps scrolled away or covered.
bool IsShown(const Node& node);
/// Shown, with some part inside the screen and the masks above it.
bool IsOnScreen(const Node& node);
/// Whether a finger can move it, so that it may lie partly or wholly out of view.
bool Scrolls(const Node& node);
/// Whether it belongs to the header or the footer, which lie above every scene and its cover.
bool IsOnBars(const Node& node);
/// What the masks above it leave of it, in canvas units.
Rect UnmaskedBounds(const Node& node);
/// A rectangle as a report gives it: "(0,0 to 540,960)".
std::string Span(const Rect& rect);
/// Why a node is not on screen, such as "Home/panel is inactive".
std::string WhyUnseen(const Node& node);

/// The nodes below `root` that pass the test, active or not, in the tree's order.
std::vector<Node*> Below(const Node& root, const std::function<bool(const Node&)>& test);
std::vector<Node*> AllOnScreen();
/// The covers and busy indicators that are up, visible or not.
std::vector<Node*> Blockers();
/// The first cover or busy indicator on screen, or null.
Node* Blocker();

/// What its label says, without markup; empty when it has none.
std::string TextOf(const Node& node);
/// The texts on screen at and below a node.
std::vector<std::string> TextsIn(const Node& node);

/// The nodes on screen from `root` down that have a name or a text, a line each.
std::string DescribeTree(const Node& root);
/// The scene, what can be tapped and what can be read, in a few lines.
std::string Summary();

} // namespace velmora::Sight
