/*
 * Pushes SDL events by hand into an offscreen window and compares the translated input, written
 * out as lines of text, in order. A second test expects a clear error where no display can be
 * reached.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <cstdlib>

#include "base/EnumNames.h"
#include "platform/desktop/Desktop.h"

namespace velmora {
namespace {

void Push(SDL_Event event) {
    SDL_PushEvent(&event);
}

std::vector<std::string> Describe(const std::vector<InputEvent>& events) {
    std::vector<std::string> lines;
    for (const InputEvent& event : events) {
        if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
            lines.push_back(fmt::format("{} {} {},{}", EnumName(pointer->phase), pointer->finger, pointer->position.x,
                                        pointer->position.y));
        } else if (const auto* change = std::get_if<WindowEvent>(&event)) {
            lines.emplace_back(EnumName(change->kind));
        }
    }
    return lines;
}

TEST(WindowTest, TranslatesPointersAndPauses) {
    const auto window = OpenDesktopWindow({.width = 200, .height = 400, .isOffscreen = true});
    EXPECT_EQ(window->PixelSize(), (Vec2{200, 400}));
    // Clears away the events that opening the window may have caused.
    window->PollEvents();

    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
    // SDL counts y from the top and the translated position from the bottom: 400 - 100 = 300. The
    // right button pushed before gives no event.
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 100}});
    // These five changes make one pause and one resumption, and the pressed pointer is cancelled
    // before the pause.
    for (const Uint8 change : {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED,
                               SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        Push({.window = {.type = SDL_WINDOWEVENT, .event = change}});
    }
    // Fingers get the lowest free number: 70 becomes 0, 71 becomes 1, and 72 takes 0 again after
    // 70 is lifted. Positions are fractions of the window: 0.5 × 200 = 100 and 400 - 0.25 × 400 =
    // 300.
    for (const auto [type, id] :
         {std::pair{SDL_FINGERDOWN, 70}, {SDL_FINGERDOWN, 71}, {SDL_FINGERUP, 70}, {SDL_FINGERDOWN, 72}}) {
        Push({.tfinger = {.type = type, .fingerId = id, .x = 0.5f, .y = 0.25f}});
    }
    EXPECT_THAT(Describe(window->PollEvents()),
                testing::ElementsAre("Down 0 10,300", "Cancel 0 10,300", "Paused", "Resumed", "Down 0 100,300",
                                     "Down 1 100,300", "Up 0 100,300", "Down 0 100,300"));
}

TEST(WindowTest, SaysSoWhenThereIsNoDisplay) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    EXPECT_THAT([] { OpenDesktopWindow({}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
}

} // namespace
} // namespace velmora
