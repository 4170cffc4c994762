#include "platform/stand_ins/SheetStandIns.h"

#include <algorithm>
#include <functional>

#include "base/Log.h"
#include "base/Strings.h"
#include "platform/pictures/PictureCodec.h"
#include "platform/storage/Files.h"

namespace velmora {

namespace {

namespace fs = std::filesystem;

constexpr size_t kMaxOfferedPictures = 60;
/// The folder is read within a frame, however large it is.
constexpr int kMaxVisitedFiles = 2000;

bool IsPictureFile(const fs::path& path) {
    const std::string extension = ToLower(path.extension().string());
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg" || extension == ".webp";
}

std::vector<fs::path> NewestPictures(const fs::path& folder) {
    std::vector<std::pair<fs::file_time_type, fs::path>> found;
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    for (int visited = 0; !error && entry != fs::end(entry) && visited < kMaxVisitedFiles; ++visited) {
        std::error_code ignored;
        if (entry.depth() > 0 || entry->path().filename().string().starts_with('.')) entry.disable_recursion_pending();
        if (IsPictureFile(*entry)) found.emplace_back(entry->last_write_time(ignored), *entry);
        entry.increment(error);
    }
    std::ranges::sort(found, std::greater());
    found.resize(std::min(found.size(), kMaxOfferedPictures));

    std::vector<fs::path> pictures;
    for (auto& [time, path] : found) pictures.push_back(std::move(path));
    return pictures;
}

/// Larger than the game accepts and not square, as a real photo is.
Bitmap SamplePhoto() {
    Bitmap photo(600, 800);
    for (int y = 0; y < photo.height; ++y) {
        for (int x = 0; x < photo.width; ++x) {
            std::ranges::copy(std::array{255 - y / 8, 90 + x / 6, 140 + y / 8, 255}, photo.Pixel(x, y));
        }
    }
    return photo;
}

fs::path FreeName(const fs::path& folder, const fs::path& like) {
    for (int number = 1;; ++number) {
        const fs::path name = folder / fmt::format("{}-{}{}", like.stem().string(), number, like.extension().string());
        if (std::error_code ignored; !fs::exists(name, ignored)) return name;
    }
}

} // namespace

void ReviewStandIn::RequestFlow(Callback<bool> onDone) {
    context.Later([=, this] {
        hasFlow = !context.TakeOutcome("review", {"unavailable"});
        onDone(hasFlow);
    });
}

void ReviewStandIn::LaunchFlow(Callback<bool> onDone) {
    const auto outcome = std::exchange(hasFlow, false) ? context.TakeOutcome("review", {"shown", "failed"}) : "failed";
    if (outcome) return context.Later([=] { onDone(outcome == "shown"); });
    context.Ask({"Test review", "The store would ask for your review here.\nNothing is sent.", {"Done"}},
                [=](StandInContext::Choice) { onDone(true); });
}

PhotoPicker::Permission PhotoPickerStandIn::PickImage(const std::string& title, Callback<fs::path> onPicked) {
    auto outcome = context.TakeOutcome("photos");
    if (!outcome && !context.presenter) outcome = "picked";
    if (outcome) {
        context.Later([=, this] { onPicked(ScriptedPick(*outcome)); });
        return outcome == "denied" ? Permission::Denied : Permission::Granted;
    }
    const fs::path folder = context.setup.pictureFolder();
    const std::vector<fs::path> pictures = NewestPictures(folder);
    const auto pick = [=](StandInContext::Choice index) {
        onPicked(index && *index < pictures.size() ? pictures[*index] : fs::path());
    };
    if (pictures.empty()) {
        context.Ask({title, "There are no pictures in " + folder.string(), {"Close"}}, pick);
    } else {
        context.presenter->ShowPictures(title, pictures, context.Deferred<StandInContext::Choice>(pick));
    }
    return Permission::Granted;
}

fs::path PhotoPickerStandIn::ScriptedPick(const std::string& outcome) const {
    if (outcome != "picked" && outcome != "damaged") return {};
    const fs::path file = context.setup.reportFolder / "sample-photo.jpg";
    ReplaceFile(file, outcome == "picked" ? EncodeJpeg(SamplePhoto()) : "not a picture");
    return file;
}

void ShareSheetStandIn::Share(const fs::path& file) {
    const auto outcome = context.TakeOutcome("share");
    if (outcome == "cancelled") return;
    const auto bytes = ReadFile(file);
    const fs::path copy = FreeName(context.setup.pictureFolder() / "Velmora", file);
    const bool isSaved = bytes && ReplaceFile(copy, *bytes);
    const std::string text = isSaved ? "Saved as " + copy.string() : "The picture could not be saved.";
    Log::Info("Share: {}", text);
    if (!outcome) context.Ask({"Share", text, {"Done"}}, [](StandInContext::Choice) {});
}

} // namespace velmora
