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

/// A library's functions are listed once, as `X(prefix, name)` entries, and that list makes both the members of its
/// record and their look-up: `decltype(&::curl_easy_init) easy_init;`, filled from "curl_easy_init".
#define VELMORA_LIBRARY_MEMBER(prefix, name) decltype(&::prefix##name) name;
#define VELMORA_LIBRARY_LOOKUP(prefix, name) library.Find(functions.name, #prefix #name);
/// The record of the functions in `list`, from `file`, loaded once (`LoadedOnce`).
#define VELMORA_LOADED_LIBRARY(Functions, file, list) \
    LoadedOnce<Functions>(file, [](const SharedLibrary& library, Functions& functions) { list(VELMORA_LIBRARY_LOOKUP) })

/// The record of `file`'s functions, loaded at the first call and kept; `findAll` fills it. Throws if the library or
/// one of the functions is missing.
template <class Functions>
const Functions& LoadedOnce(const char* file, void (*findAll)(const SharedLibrary&, Functions&)) {
    static const Functions functions = [&] {
        const SharedLibrary library(file);
        Functions found{};
        findAll(library, found);
        return found;
    }();
    return functions;
}

} // namespace velmora
