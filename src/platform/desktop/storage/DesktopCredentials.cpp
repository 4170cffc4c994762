/*
 * Keeps the secrets as one JSON object, in the keyring when it answers and otherwise in the
 * encrypted file. Fetch makes the choice by setting `keyring`, and Store follows it, turning to
 * the file for the rest of the run once a keyring write fails.
 */
#include "platform/desktop/storage/DesktopCredentials.h"

#include "base/Json.h"
#include "base/Log.h"

namespace velmora {

DesktopCredentials::DesktopCredentials(const std::filesystem::path& folder, bool mayUseKeyring)
    : folder(folder), mayUseKeyring(mayUseKeyring), file(folder / "credentials") {}

void DesktopCredentials::Fetch() {
    if (mayUseKeyring) {
        const Keyring candidate(folder);
        if (const auto stored = candidate.Read()) {
            keyring = candidate;
            Load(*stored);
        }
    }
    // A file dates from a run without the keyring, and so is the newer of the two.
    if (const auto stored = file.Read()) {
        // Loaded second, so that its values replace those of the keyring under the same key.
        Load(*stored);
        if (keyring) DesktopCredentials::Store();
    }
}

void DesktopCredentials::Load(const std::string& text) {
    const Json stored = Json::Parse(text);
    for (const auto& [key, value] : stored.Members()) secrets[key] = value.Text();
}

void DesktopCredentials::Store() {
    Json::Object members;
    for (const auto& [key, value] : secrets) members[key] = value;
    const std::string text = Json(std::move(members)).Serialize();

    // The file goes only once the keyring holds the same text.
    if (keyring && keyring->Write(text)) return file.Remove();
    keyring.reset();
    if (!file.Write(text)) Log::Error("The credentials could not be stored, and last only for this run");
}

} // namespace velmora
