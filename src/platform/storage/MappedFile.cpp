/*
 * Maps a file into memory for reading and shares it as a byte store, which unmaps it when the last
 * owner lets go.
 */
#include "platform/storage/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace velmora {
namespace {

class MappedFile final : public ByteStore {
public:
    MappedFile(void* start, size_t size) : start(start), size(size) {}
    // A copy would unmap the same memory a second time.
    MappedFile(const MappedFile&) = delete;
    ~MappedFile() override { munmap(start, size); }

    std::span<const uint8_t> Bytes() const override { return {static_cast<const uint8_t*>(start), size}; }
    // The mapping stays in place, so earlier spans remain valid; dropped pages are read from the
    // file again when touched.
    void Rest() const override { madvise(start, size, MADV_DONTNEED); }
    void Rest(std::span<const uint8_t> part) const override {
        static const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
        // Rounds inward, to spare pages that `part` only partly covers. With pages of 4096 bytes,
        // addresses 5000 to 13000 give 8192 to 12288, a single page.
        const uintptr_t first = (reinterpret_cast<uintptr_t>(part.data()) + page - 1) / page * page;
        const uintptr_t end = reinterpret_cast<uintptr_t>(part.data() + part.size()) / page * page;
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the pages' addresses are whole multiples of their size.
        if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
    }

private:
    void* start;
    size_t size;
};

} // namespace

std::shared_ptr<const ByteStore> MapFile(const std::filesystem::path& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return nullptr;
    const auto size = static_cast<size_t>(lseek(file, 0, SEEK_END));
    // A length of zero makes `mmap` fail, which is how an empty file gives null.
    void* start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
    // The mapping doesn't need the descriptor once it is made.
    close(file);
    return start == MAP_FAILED ? nullptr : std::make_shared<MappedFile>(start, size);
}

} // namespace velmora
