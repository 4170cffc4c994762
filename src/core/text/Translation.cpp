#include "core/text/Translation.h"

#include <algorithm>
#include <set>
#include <unordered_map>
#include <utility>

#include "base/Log.h"
#include "base/Strings.h"
#include "core/net/WebCom.h"
#include "core/net/eTagCache.h"
#include "core/state/ServerData.h"
#include "engine/ui/Label.h"
#include "platform/Platform.h"

namespace velmora {
namespace {

std::unordered_map<std::string, std::string> languageRepo;
std::set<std::string> missingTags;
Action onTranslationRequestDone;
/// Owns the download of `currentLoadedLanguage`, so that an overtaken language's answer is never heard.
Lifetime download;
TapGuard isDownloading;

std::string FileNameOf(const std::string& lang) {
    return "translations_" + lang;
}

std::optional<std::string> Find(std::string_view tag) {
    const auto found = languageRepo.find(ToLower(tag));
    if (found == languageRepo.end() || found->second.empty()) return std::nullopt;
    return found->second;
}

void LoadRequestDone(const std::string& lang, const Json& texts) {
    if (texts.IsObject()) {
        for (const auto& [tag, text] : texts.Members()) languageRepo[ToLower(tag)] = text.Text();
        Translation::isRTL = lang == "ar" || lang == "il";
    } else {
        Log::Info("No translation data");
    }
    Translation::languageLoaded = true;
    Label::SetTranslator({.find = Find, .isRightToLeft = Translation::isRTL});
    std::exchange(onTranslationRequestDone, {})();
}

/// The cached texts, when they are of the server's version and can be read.
Json CachedTexts(const std::string& lang) {
    const std::string version = Platform::Current().preferences.GetString("trans_" + lang);
    if (version.empty() || version != ServerData.currentTranslationsVersion) return {};
    return Json::Parse(eTagCache::LoadCache(FileNameOf(lang)).value_or(""));
}

void Download(const std::string& lang, Callback<float> onProgress) {
    const std::string version = ServerData.currentTranslationsVersion;
    const auto onFile = [lang, version](const std::string& file) {
        const Json texts = Json::Parse(file);
        // Only a readable file is kept: a broken one would otherwise stand for the version, and every later start
        // would show tags instead of texts until the server's next version.
        if (texts.IsObject() && eTagCache::SaveDataToCache(FileNameOf(lang), file)) {
            Platform::Current().preferences.SetString("trans_" + lang, version);
        }
        LoadRequestDone(lang, texts);
    };
    const auto onFail = [](const WebComError& error) {
        Translation::currentLoadedLanguage.clear();
        WebCom::instance->RequestFailedGenericHandler(error);
    };
    const std::string uri =
        fmt::format("translation_manifests/{}.json?v={}", EscapeForUrl(FileNameOf(lang)), EscapeForUrl(version));
    WebCom::instance->JsonFileRequest(
        WebCom::IMG_URL, uri, {download, onFile},
        {.holding = isDownloading, .onFail = {download, onFail}, .onProgress = std::move(onProgress)});
}

} // namespace

void Translation::LoadRequest(const std::string& lang, Action onDone, Callback<float> onProgress) {
    // A download that ended in maintenance or the like called nobody, and has to start over.
    // The caller goes on now, and only now: it is not told a second time when a download under way ends.
    if (lang == currentLoadedLanguage && (languageLoaded || isDownloading)) {
        onTranslationRequestDone = {};
        return onDone();
    }
    download.Renew();
    isDownloading.Release();
    onTranslationRequestDone = std::move(onDone);
    languageLoaded = false;
    currentLoadedLanguage = lang;

    if (const Json texts = CachedTexts(lang); texts.IsObject()) {
        LoadRequestDone(lang, texts);
    } else {
        Download(lang, std::move(onProgress));
    }
}

std::string Translation::Translate(std::string_view tag) {
    if (auto text = Find(tag)) return std::move(*text);
    // Some screens try a server's message as a tag first, and that is no missing text.
    if (Contains(tag, "_") && !Contains(tag, " ")) missingTags.insert(ToLower(tag));
    return ToLower(tag);
}

bool Translation::ShowsMissingTag(std::string_view text) {
    return std::ranges::any_of(missingTags, [text](const std::string& tag) { return Contains(text, tag); });
}

bool Translation::Has(std::string_view tag) {
    return Find(tag).has_value();
}

// The label mirrors by itself in a right-to-left language, so that this and its own `SetText` show the same.
void Translation::SetText(Label* label, const std::string& text, bool fixRTLAlignment) {
    Ref(label)->SetText(text);
    if (!fixRTLAlignment) label->SetMirrors(false);
}

void Translation::SetTextByTag(Label* label, std::string_view tag, bool fixRTLAlignment) {
    SetText(label, Translate(tag), fixRTLAlignment);
}

void Translation::SetArabicText(Label* label, const std::string& text, bool fixRTLAlignment) {
    Ref(label)->SetText(text);
    if (fixRTLAlignment && label->ShownAlign() == label->Align()) label->SetAlign(AlignedRight(label->Align()));
}

std::string Translation::FixArabicString(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const size_t end = text.front() == '<' ? text.find_first_of(">\n") : text.npos;
        if (end != text.npos && text[end] == '>') {
            text.remove_prefix(end + 1);
        } else {
            plain += text.front();
            text.remove_prefix(1);
        }
    }
    return plain;
}

void Translation::Reset() {
    download.Renew();
    isDownloading.Release();
    onTranslationRequestDone = {};
    languageRepo.clear();
    missingTags.clear();
    currentLoadedLanguage.clear();
    languageLoaded = false;
    isRTL = false;
    Label::SetTranslator({});
}

} // namespace velmora
