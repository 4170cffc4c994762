/*
 * Computes digests and a quick checksum, and turns bytes into hex or Base64 text and back. The
 * three digests share one template, filled in with OpenSSL's context type and its three steps.
 * `Checksum` carries its sum from one `Add` to the next, so the order of the parts counts.
 */
#include "base/Hashes.h"

#include <bit>
#include <cstring>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>
#include <openssl/sha.h>

namespace velmora {
namespace {

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

/// OpenSSL's digests without its general interface, whose first use starts the providers behind it: the first frame
/// names a shader's binary by a digest, and would wait some 2 ms for them.
template <size_t kSize, class Context, auto kStart, auto kAdd, auto kFinish>
std::string Digest(std::string_view bytes) {
    Context context;
    kStart(&context);
    kAdd(&context, bytes.data(), bytes.size());
    std::string digest(kSize, '\0');
    kFinish(Bytes(digest), &context);
    return digest;
}

} // namespace

std::string Md5(std::string_view bytes) {
    return Digest<MD5_DIGEST_LENGTH, MD5_CTX, MD5_Init, MD5_Update, MD5_Final>(bytes);
}

std::string Sha1(std::string_view bytes) {
    return Digest<SHA_DIGEST_LENGTH, SHA_CTX, SHA1_Init, SHA1_Update, SHA1_Final>(bytes);
}

std::string Sha256(std::string_view bytes) {
    return Digest<SHA256_DIGEST_LENGTH, SHA256_CTX, SHA256_Init, SHA256_Update, SHA256_Final>(bytes);
}

Checksum& Checksum::Add(std::span<const uint8_t> bytes) {
    size_t at = 0;
    for (; at + sizeof(uint64_t) <= bytes.size(); at += sizeof(uint64_t)) {
        uint64_t word = 0;
        // Copied, because the bytes need not be aligned for a 64-bit read. The word takes the
        // machine's byte order, and so does the sum.
        std::memcpy(&word, &bytes[at], sizeof word);
        sum = (std::rotl(sum, 29) ^ word) * 0x9E3779B97F4A7C15;
    }
    // The last one to seven bytes go in singly, so a part of such a length should come last if
    // sums over different splits are to agree.
    for (; at < bytes.size(); ++at) sum = (sum ^ bytes[at]) * 0x100000001B3;
    return *this;
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    // Unsigned, so that bytes from 0x80 up do not turn negative.
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::string ToBase64(std::string_view bytes) {
    // The extra character is for the zero that OpenSSL writes at the end; the resize cuts it off.
    // Four bytes need 9 characters and leave 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Bytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string bytes(text.size() / 4 * 3, '\0');
    const int size = EVP_DecodeBlock(Bytes(bytes), Bytes(text), static_cast<int>(text.size()));
    // OpenSSL counts padding as decoded zero bytes: "TQ==" gives 3, less 2 is the one real byte.
    // Its -1 for malformed text is below any padding and gives nothing.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=');
    if (size < padding) return std::nullopt;
    bytes.resize(size - padding);
    return bytes;
}

} // namespace velmora
