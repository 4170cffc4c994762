#pragma once

#include <string>
#include <vector>

#include "avatar/items/AppearanceType.h"
#include "avatar/items/ItemBase.h"
#include "base/Json.h"
#include "core/state/records/ItemsPreviewType.h"

namespace velmora {

/// Whether a preview moves in on the face for a feature of this type.
bool IsZoomable(AppearanceType type);

/// The record, with its "default_color" as its "color" where it has none.
Json WithDefaultColor(const Json& item);

/// An event's reward in the shape of an item's record: there, "type" names the kind of reward instead.
Json ManageEventItemData(ItemsPreviewType type, const Json& reward);

/// Reads an event's reward into the record that a preview of that kind shows, and throws `JsonError` as that
/// would; none for the kinds that show pictures.
ItemPtr ReadPreviewedItem(ItemsPreviewType type, const Json& reward);
/// The same for an item's own record, as the items preview shows it.
ItemPtr ReadShownItem(ItemsPreviewType type, const Json& record);

/// The pictures of an item that is not worn, the last in front.
std::vector<std::string> PicturePathsOf(const Json& item);

/// The text of each entry.
std::vector<std::string> TextsOf(const Json::List& list);

} // namespace velmora
