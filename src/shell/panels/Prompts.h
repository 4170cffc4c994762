#pragma once

#include <string>
#include <string_view>

#include "base/Callback.h"

namespace velmora {

/// A confirmation whose button names what it does ("Go to the mall"), beside "Cancel".
void OfferAction(const std::string& question, std::string_view actionTag, Action action);

/// The first time on the device, the guide explains a control in place of its working; returns whether she did.
bool ShowFirstTimeHint(const std::string& preference, std::string_view hintTag);

} // namespace velmora
