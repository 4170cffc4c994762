#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

/// Makes nodes from the XML files of the asset folder, by resource path without the extension (docs/templates.md).
namespace velmora::Templates {

bool Exists(std::string_view path);

/// A new instance as the last child of `parent`. Null when the template does not exist, which is logged and
/// announced through `Missing`, or has a mistake, which is reported with its file and line.
Node* Create(std::string_view path, Node* parent);
/// The same, but nothing in it is created until it is activated.
Node* CreateInactive(std::string_view path, Node* parent);

/// A new instance's controller, which is the component of that class on its root.
template <class T>
T* Create(std::string_view path, Node* parent) {
    const Node* root = Create(path, parent);
    return root ? root->Get<T>() : nullptr;
}

/// An instance without a parent, still asleep.
std::unique_ptr<Node> Build(std::string_view path);
/// Makes up to that many more nodes, components and bindings of an instance of a compiled template, and tells whether
/// it is whole; the next `Build` of that template takes it. One instance is begun at a time, and beginning another
/// drops it. A template that is not compiled, or does not exist, counts as whole, and `Build` does all of it as before.
bool BuildSome(std::string_view path, int parts);
/// Throws on the first mistake in a template.
void Check(std::string_view path);
/// Does the reading ahead of the first instance.
void Preload(std::string_view path);
/// Drops what has been read, so that changed files or asset folders count.
void Forget();

/// Carries the path of a template that was asked for and does not exist.
Signal<std::string>& Missing();
/// Carries the path of each new instance, as it is built, so that a measure can tell which screen a frame opened.
Signal<std::string>& Built();

} // namespace velmora::Templates
