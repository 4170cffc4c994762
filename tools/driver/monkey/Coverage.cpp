/*
 * Tallies what the monkey reached, by kind and name, and appends the tallies to a text file.
 * NoteStep counts scenes and live components while the play runs; Save adds the routes from the
 * sandbox and the excused errors from the client.
 */
#include "monkey/Coverage.h"

#include <fstream>

#include "base/Strings.h"
#include "engine/Assets.h"

namespace velmora {

// stepsWithType takes its size from types, which must therefore stay declared before it.
Coverage::Coverage() : types(ComponentType::Registered()), stepsWithType(types.size()) {
    for (const std::filesystem::path file : Assets::List("Scenes", ".xml")) {
        // The zero gives a scene that is never visited a line of its own in the saved file.
        if (file.parent_path() == "Scenes") counts["scene"][file.stem()] = 0;
    }
}

void Coverage::NoteStep() {
    ++counts["scene"][Scenes::Current().ActiveName()];
    // Counted by the types' places, and named only when saved: a step is too frequent for a map of names.
    for (size_t index = 0; index < types.size(); ++index) {
        stepsWithType[index] += std::ranges::any_of(types[index]->Instances(), &Component::IsLive);
    }
}

void Coverage::Save(const Run& run, const Client& client) {
    const Json calls = run.sandbox.Control("calls");
    for (const auto& [route, count] : calls.Members()) counts["route"][route] = count.AsInt();
    auto& components = counts["component"];
    // Rebuilt from the tallies, so saving again does not add them twice; types that share a name
    // are summed.
    components.clear();
    for (size_t index = 0; index < types.size(); ++index) {
        components[std::string(types[index]->Name())] += stepsWithType[index];
    }
    for (const std::string& error : client.excusedErrors) ++counts["excused"][Replace(error, "\n", " ")];

    std::filesystem::create_directories(run.options.out);
    std::ofstream file(run.options.out / "monkey.txt", std::ios::app);
    for (const auto& [kind, names] : counts) {
        for (const auto& [name, count] : names) file << fmt::format("{} {} {}\n", kind, count, name);
    }
}

} // namespace velmora
