#pragma once

#include <string>

namespace velmora::EventBoxArt {

/// A picture of the box event's art folder, such as "thumb.png".
std::string Path(const std::string& name);

} // namespace velmora::EventBoxArt
