#include "platform/pictures/PictureFolder.h"

#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include "base/Hashes.h"
#include "platform/pictures/JpegBands.h"
#include "platform/pictures/Orientation.h"
#include "platform/storage/MappedFile.h"

namespace velmora {
namespace {

constexpr std::array<char, 8> kMark{'V', 'P', 'I', 'C', 'T', 'U', 'R', '1'};
constexpr size_t kDigestSize = 20;

/// What comes before the picture's own ".cutout" bytes.
struct Label {
    std::array<char, 8> mark = kMark;
    /// Of the downloaded bytes, so that a file made of others is never taken for this one.
    std::array<char, kDigestSize> source{};
    uint32_t unused = 0;
    /// Of all that follows, so that a damaged file is decoded again.
    uint64_t checksum = 0;
};

/// The ".cutout" part of a file.
class Tail final : public ByteStore {
public:
    Tail(std::shared_ptr<const ByteStore> file, size_t offset) : file(std::move(file)), offset(offset) {}

    std::span<const uint8_t> Bytes() const override { return file->Bytes().subspan(offset); }
    void Rest() const override { file->Rest(); }
    void Rest(std::span<const uint8_t> part) const override { file->Rest(part); }

private:
    std::shared_ptr<const ByteStore> file;
    size_t offset;
};

/// Sums the file's bytes from `start` a band at a time, and lets each band's pages leave once it is summed: the picture
/// is read again only when it is drawn, and the pictures that a room asks for at once would otherwise hold some 20 MB
/// until then.
uint64_t SumAndRest(const ByteStore& file, size_t start) {
    constexpr size_t kBandBytes = 1 << 20;
    static_assert(kBandBytes % sizeof(uint64_t) == 0);
    Checksum checksum;
    const std::span<const uint8_t> bytes = file.Bytes().subspan(start);
    for (size_t at = 0; at < bytes.size(); at += kBandBytes) {
        const auto band = bytes.subspan(at, std::min(kBandBytes, bytes.size() - at));
        checksum.Add(band);
        file.Rest(band);
    }
    file.Rest();
    return checksum.sum;
}

std::optional<Cutout> Read(const std::filesystem::path& path, std::string_view digest) {
    std::shared_ptr<const ByteStore> file = MapFile(path);
    if (!file || file->Bytes().size() < sizeof(Label)) return std::nullopt;
    Label label;
    std::memcpy(&label, file->Bytes().data(), sizeof label);
    const bool isOurs = label.mark == kMark && std::string_view(label.source.data(), kDigestSize) == digest &&
                        label.checksum == SumAndRest(*file, sizeof label);
    if (!isOurs) return std::nullopt;
    return Cutout::FromFile(std::make_shared<Tail>(std::move(file), sizeof label));
}

bool WriteAll(int file, std::span<const uint8_t> part) {
    while (!part.empty()) {
        const ssize_t written = write(file, part.data(), part.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) part = part.subspan(static_cast<size_t>(written));
    }
    return true;
}

/// A file written beside its name and given it once whole, its label last. A crash may leave a file half written,
/// which its checksum tells, so nothing waits for the disk.
class Draft {
public:
    explicit Draft(std::filesystem::path path) : path(std::move(path)), draft(this->path.string() + ".XXXXXX") {
        file = mkostemp(draft.data(), O_CLOEXEC);
        const Label space;
        isWritten = file >= 0 && WriteAll(file, std::span(reinterpret_cast<const uint8_t*>(&space), sizeof space));
    }
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;
    ~Draft() {
        if (file < 0) return;
        close(file);
        unlink(draft.c_str());
    }

    /// Each part but the last must be a whole number of the checksum's words long.
    void Add(std::span<const uint8_t> part) {
        checksum.Add(part);
        isWritten = isWritten && WriteAll(file, part);
    }

    bool Keep(std::string_view digest) {
        Label label;
        std::memcpy(label.source.data(), digest.data(), kDigestSize);
        label.checksum = checksum.sum;
        isWritten = isWritten && pwrite(file, &label, sizeof label, 0) == static_cast<ssize_t>(sizeof label);
        close(std::exchange(file, -1));
        if (isWritten && rename(draft.c_str(), path.c_str()) == 0) return true;
        unlink(draft.c_str());
        return false;
    }

private:
    std::filesystem::path path;
    std::string draft;
    int file = -1;
    bool isWritten = false;
    Checksum checksum;
};

bool Write(const std::filesystem::path& path, std::string_view digest, const Cutout& picture) {
    Draft draft(path);
    draft.Add(picture.Head());
    draft.Add(picture.Texels());
    return draft.Keep(digest);
}

/// A JPEG goes to its file a band at a time as it is decoded, so that its whole canvas is never held: a party's room,
/// 2010 by 945, took 7.6 MB beside the screen that opened it. False if it could not, as for a damaged file.
bool WriteInBands(const std::filesystem::path& path, std::string_view digest, std::string_view jpeg) {
    // Rows of any width are a whole number of words two at a time, as the checksum asks of all bands but the last.
    constexpr int kBandRows = 16;
    static_assert(kBandRows % 2 == 0);
    Draft draft(path);
    try {
        DecodeJpegInBands(
            jpeg, kBandRows, [&](int width, int height) { draft.Add(Cutout::HeadOfOpaque(width, height)); },
            [&](std::span<const uint8_t> rows) { draft.Add(rows); });
    } catch (const std::exception&) {
        return false;
    }
    return draft.Keep(digest);
}

} // namespace

PictureFolder::PictureFolder(std::filesystem::path folder) : folder(std::move(folder)) {}

DecodedPicture PictureFolder::Decode(std::string_view bytes, std::string_view shown) const {
    std::string digest = Sha1(bytes);
    if (!shown.empty() && digest == shown) return {.digest = std::move(digest), .isShown = true};
    DecodedPicture picture = DecodeNew(bytes, digest);
    picture.digest = std::move(digest);
    return picture;
}

DecodedPicture PictureFolder::DecodeNew(std::string_view bytes, const std::string& digest) const {
    const std::filesystem::path file = FileOf(digest);
    std::error_code ignored;
    if (std::optional<Cutout> kept = Read(file, digest)) {
        std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), ignored);
        return {{{std::move(*kept)}}, {}};
    }

    std::filesystem::create_directories(folder, ignored);
    if (bytes.starts_with("\xFF\xD8") && IsStoredUpright(bytes) && WriteInBands(file, digest, bytes)) {
        if (std::optional<Cutout> kept = Read(file, digest)) return {{{std::move(*kept)}}, {}};
    }
    // What the bands could not decode is decoded whole, which says why.
    DecodedPicture picture = DecodePicture(bytes);
    if (picture.frames.size() != 1) return picture;
    if (Write(file, digest, picture.frames[0].picture)) {
        // The decoded copy goes, and the file's pages can leave the process.
        if (std::optional<Cutout> kept = Read(file, digest)) picture.frames[0].picture = std::move(*kept);
    }
    return picture;
}

void PictureFolder::Trim(std::filesystem::file_time_type usedSince, uint64_t maxBytes) const {
    struct Kept {
        std::filesystem::file_time_type used;
        uint64_t size;
        std::filesystem::path path;
    };
    std::vector<Kept> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::error_code unreadable;
        const auto used = entry.last_write_time(unreadable);
        const uint64_t size = entry.file_size(unreadable);
        if (!unreadable && entry.is_regular_file(unreadable)) files.push_back({used, size, entry.path()});
    }
    std::ranges::sort(files, std::ranges::greater{}, &Kept::used);
    uint64_t total = 0;
    for (const Kept& file : files) {
        total += file.size;
        if (file.used < usedSince || total > maxBytes) std::filesystem::remove(file.path, error);
    }
}

std::filesystem::path PictureFolder::FileOf(std::string_view digest) const {
    return folder / (ToHex(digest) + ".cutout");
}

} // namespace velmora
