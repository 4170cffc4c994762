#include "platform/pictures/JpegBands.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <stdexcept>
#include <vector>

// After <cstdio>: it needs FILE and size_t declared before it.
#include <jpeglib.h>

#include "platform/pictures/PictureCodec.h"

namespace velmora {
namespace {

constexpr size_t kChannels = 4;
/// A progressive file may repeat its scans without end, each as dear as a picture; the whole decode stops there too.
constexpr int kMaxScans = 500;

/// libjpeg reports a failure by calling back, never returning: it jumps back to the step that began it, which holds
/// nothing that needs destroying, and the step reports it.
struct Reader {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf failed{};
    char message[JMSG_LENGTH_MAX] = {};
};

Reader& ReaderOf(j_common_ptr info) {
    return *static_cast<Reader*>(info->client_data);
}

[[noreturn]] void Fail(j_common_ptr info) {
    Reader& reader = ReaderOf(info);
    info->err->format_message(info, reader.message);
    std::longjmp(reader.failed, 1);
}

/// A warning ends the decoding too, as it ends the whole decode: what follows it in such a file is guesswork.
void OnMessage(j_common_ptr info, int level) {
    if (level < 0) Fail(info);
}

void OnProgress(j_common_ptr info) {
    if (!info->is_decompressor || reinterpret_cast<j_decompress_ptr>(info)->input_scan_number <= kMaxScans) return;
    Reader& reader = ReaderOf(info);
    std::snprintf(reader.message, sizeof reader.message, "Progressive JPEG image has more than %d scans", kMaxScans);
    std::longjmp(reader.failed, 1);
}

bool ReadHeader(Reader& reader, std::string_view bytes) {
    if (setjmp(reader.failed)) return false;
    jpeg_create_decompress(&reader.info);
    jpeg_mem_src(&reader.info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&reader.info, TRUE);
    return true;
}

bool StartDecompress(Reader& reader) {
    if (setjmp(reader.failed)) return false;
    reader.info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&reader.info);
    return true;
}

bool ReadRows(Reader& reader, JSAMPROW* rows, JDIMENSION count) {
    if (setjmp(reader.failed)) return false;
    for (JDIMENSION read = 0; read < count;) read += jpeg_read_scanlines(&reader.info, rows + read, count - read);
    return true;
}

bool Finish(Reader& reader) {
    if (setjmp(reader.failed)) return false;
    jpeg_finish_decompress(&reader.info);
    return true;
}

/// Frees what libjpeg holds, however far it got.
struct Ending {
    Reader& reader;
    ~Ending() { jpeg_destroy_decompress(&reader.info); }
};

} // namespace

void DecodeJpegInBands(std::string_view bytes, int bandRows, const std::function<void(int width, int height)>& onSize,
                       const std::function<void(std::span<const uint8_t> rows)>& onBand) {
    if (bandRows <= 0) throw std::invalid_argument("A band needs rows");
    Reader reader;
    reader.info.err = jpeg_std_error(&reader.errors);
    reader.errors.error_exit = Fail;
    reader.errors.emit_message = OnMessage;
    reader.progress.progress_monitor = OnProgress;
    reader.info.client_data = &reader;
    const Ending ending{reader};
    const auto check = [&](bool isDone) {
        if (!isDone) throw std::runtime_error(reader.message);
    };

    check(ReadHeader(reader, bytes));
    reader.info.progress = &reader.progress;
    const JDIMENSION width = reader.info.image_width;
    const JDIMENSION height = reader.info.image_height;
    CheckPictureSize(width, height);
    check(StartDecompress(reader));
    onSize(static_cast<int>(width), static_cast<int>(height));

    const size_t rowBytes = kChannels * width;
    std::vector<uint8_t> band(rowBytes * std::min<JDIMENSION>(bandRows, height));
    std::vector<JSAMPROW> rows(band.size() / rowBytes);
    for (size_t row = 0; row < rows.size(); ++row) rows[row] = band.data() + row * rowBytes;
    while (reader.info.output_scanline < height) {
        const JDIMENSION count = std::min<JDIMENSION>(rows.size(), height - reader.info.output_scanline);
        check(ReadRows(reader, rows.data(), count));
        onBand(std::span<const uint8_t>(band.data(), count * rowBytes));
    }
    check(Finish(reader));
}

} // namespace velmora
