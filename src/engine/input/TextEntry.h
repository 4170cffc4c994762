#pragma once

#include <string>

#include "base/Geometry.h"

namespace velmora {
class Window;
}

/// The device's keyboard, input method and clipboard. Without a window the clipboard is the game's own.
namespace velmora::TextEntry {

/// Null before the window goes away.
void SetWindow(Window* window);

/// Asks for typed text; `caret` is in screen pixels.
void Start(const Rect& caret);
void Stop();
/// Whether a phone would be showing its keyboard.
bool IsActive();

std::string Clipboard();
void SetClipboard(const std::string& text);

} // namespace velmora::TextEntry
