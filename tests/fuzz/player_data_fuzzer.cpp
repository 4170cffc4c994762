/*
 * Parses the input once as JSON and hands it to three state objects in turn, swallowing only
 * `JsonError`, so anything else that is thrown ends the run.
 */
#include "base/Log.h"
#include "core/Core.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerData.h"
#include "core/state/TutorialData.h"
#include "support/platform/TestPlatform.h"

/// Whatever an answer holds, the state's parsers either take it or throw `JsonError`.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    // Static, so both are built on the first input and kept for later ones.
    static TestPlatform platform;
    static Core core;
    Log::SetConsoleLevel(Log::Level::Error);
    platform.manualClock.Advance(0.01);

    const Json answer = Json::Parse({reinterpret_cast<const char*>(data), size});
    const auto parse = [&](auto& state) {
        try {
            state.Parse(answer);
        } catch (const JsonError&) {
        }
    };
    parse(ServerData);
    parse(PlayerData);
    parse(TutorialData);
    return 0;
}
