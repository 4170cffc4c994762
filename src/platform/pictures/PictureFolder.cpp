#include "platform/pictures/PictureFolder.h"

#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "base/Hashes.h"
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

bool WriteAll(int file, std::span<const std::span<const uint8_t>> parts) {
    for (std::span<const uint8_t> part : parts) {
        while (!part.empty()) {
            const ssize_t written = write(file, part.data(), part.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) part = part.subspan(static_cast<size_t>(written));
        }
    }
    return true;
}

/// A crash may leave a file half written, which its checksum tells, so nothing waits for the disk.
bool Write(const std::filesystem::path& path, std::string_view digest, const Cutout& picture) {
    Label label;
    std::memcpy(label.source.data(), digest.data(), kDigestSize);
    label.checksum = Checksum().Add(picture.Head()).Add(picture.Texels()).sum;
    const std::array<std::span<const uint8_t>, 3> parts{
        std::span(reinterpret_cast<const uint8_t*>(&label), sizeof label), picture.Head(), picture.Texels()};

    std::string draft = path.string() + ".XXXXXX";
    const int file = mkostemp(draft.data(), O_CLOEXEC);
    if (file < 0) return false;
    const bool isWritten = WriteAll(file, parts);
    close(file);
    if (isWritten && rename(draft.c_str(), path.c_str()) == 0) return true;
    unlink(draft.c_str());
    return false;
}

} // namespace

PictureFolder::PictureFolder(std::filesystem::path folder) : folder(std::move(folder)) {}

DecodedPicture PictureFolder::Decode(std::string_view bytes) const {
    const std::string digest = Sha1(bytes);
    const std::filesystem::path file = FileOf(digest);
    std::error_code ignored;
    if (std::optional<Cutout> kept = Read(file, digest)) {
        std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), ignored);
        return {{{std::move(*kept)}}, {}};
    }

    DecodedPicture picture = DecodePicture(bytes);
    if (picture.frames.size() != 1) return picture;
    std::filesystem::create_directories(folder, ignored);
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
