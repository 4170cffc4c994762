#pragma once

#include <string>

namespace velmora {

/// A library that is loaded when the game first needs it, instead of with the game: loading one takes the longer,
/// the more libraries are loaded already, and the first frame needs few of them. It stays loaded for the rest of the
/// run.
class SharedLibrary {
public:
    /// Throws if the library cannot be loaded.
    explicit SharedLibrary(const char* file);

    /// Throws if the library has no such function.
    template <class Function>
    void Find(Function& function, const char* name) const {
        function = reinterpret_cast<Function>(Address(name));
    }

private:
    void* Address(const char* name) const;

    std::string file;
    void* library;
};

} // namespace velmora
