/*
 * Passes text entry and clipboard calls on to the window when one is set, and falls back on
 * file-level variables otherwise.
 */
#include "engine/input/TextEntry.h"

#include "platform/Window.h"

namespace velmora::TextEntry {
namespace {

Window* device = nullptr;
bool isActive = false;
std::string ownClipboard;

} // namespace

void SetWindow(Window* window) {
    device = window;
}

void Start(const Rect& caret) {
    // Set even without a window, so IsActive still tells whether entry was started.
    isActive = true;
    if (device) device->StartTextInput(caret);
}

void Stop() {
    isActive = false;
    if (device) device->StopTextInput();
}

bool IsActive() {
    return isActive;
}

std::string Clipboard() {
    return device ? device->ClipboardText() : ownClipboard;
}

void SetClipboard(const std::string& text) {
    if (device) return device->SetClipboardText(text);
    ownClipboard = text;
}

} // namespace velmora::TextEntry
