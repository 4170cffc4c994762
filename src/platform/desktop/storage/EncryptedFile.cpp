/*
 * Seals one text with AES-256-GCM and stores it as a 12-byte nonce, a 16-byte tag and then the
 * encrypted text, which is as long as the plain one. Read and Write both pass through Crypt with
 * the key that Key derives, so a text opens only while the key file and the machine id are what
 * they were when it was written.
 */
#include "platform/desktop/storage/EncryptedFile.h"

#include <openssl/aes.h>
#include <openssl/modes.h>
#include <sys/random.h>
#include <cerrno>
#include <memory>
#include <stdexcept>

#include "base/Hashes.h"
#include "platform/storage/Files.h"

namespace velmora {

namespace {

constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;
constexpr int kKeySize = 32;

enum class Direction { Decrypt, Encrypt };

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

/// Transforms `data` in place. Encrypting fills `tag`; decrypting checks it. This calls the cipher and the mode
/// themselves, as base/Hashes does the digests: OpenSSL's general interface would read its configuration and start its
/// providers for this one small file, paging in some 1.5 MB of the game's code that nothing else runs.
bool Crypt(Direction direction, std::string key, std::string nonce, std::string& data, std::string& tag) {
    AES_KEY schedule;
    // GCM runs the block cipher forwards in both directions, so decrypting needs the encryption
    // schedule too. The size is in bits: 32 bytes make 256.
    if (AES_set_encrypt_key(Bytes(key), static_cast<int>(key.size() * 8), &schedule) != 0) return false;
    const std::unique_ptr<GCM128_CONTEXT, decltype(&CRYPTO_gcm128_release)> gcm(
        CRYPTO_gcm128_new(&schedule, reinterpret_cast<block128_f>(AES_encrypt)), CRYPTO_gcm128_release);
    if (!gcm) return false;
    CRYPTO_gcm128_setiv(gcm.get(), Bytes(nonce), nonce.size());
    if (direction == Direction::Encrypt) {
        if (CRYPTO_gcm128_encrypt(gcm.get(), Bytes(data), Bytes(data), data.size()) != 0) return false;
        CRYPTO_gcm128_tag(gcm.get(), Bytes(tag), tag.size());
        return true;
    }
    // The tag can be compared only after all the data has gone through. On a mismatch `data`
    // already holds unverified text, which the caller must drop.
    return CRYPTO_gcm128_decrypt(gcm.get(), Bytes(data), Bytes(data), data.size()) == 0 &&
           CRYPTO_gcm128_finish(gcm.get(), Bytes(tag), tag.size()) == 0;
}

} // namespace

EncryptedFile::EncryptedFile(std::filesystem::path path) : path(std::move(path)) {}

std::optional<std::string> EncryptedFile::Read() const {
    const auto sealed = ReadFile(path);
    if (!sealed) return std::nullopt;
    // The shortest whole file has 12 + 16 = 28 bytes and holds an empty text.
    if (sealed->size() >= kNonceSize + kTagSize) {
        std::string tag = sealed->substr(kNonceSize, kTagSize);
        std::string data = sealed->substr(kNonceSize + kTagSize);
        if (Crypt(Direction::Decrypt, Key(), sealed->substr(0, kNonceSize), data, tag)) return data;
    }
    SetAside(path);
    return std::nullopt;
}

bool EncryptedFile::Write(std::string_view plain) const {
    // Key gives the same key each time, and GCM breaks down when a nonce repeats under one key, so
    // each write draws a new one.
    const std::string nonce = RandomBytes(kNonceSize);
    std::string data(plain);
    std::string tag(kTagSize, '\0');
    return Crypt(Direction::Encrypt, Key(), nonce, data, tag) && ReplaceFile(path, nonce + tag + data);
}

void EncryptedFile::Remove() const {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

std::string EncryptedFile::Key() const {
    const std::filesystem::path keyPath = path.string() + ".key";
    auto secret = ReadFile(keyPath);
    // The first use makes the key file; `emplace` hands the same new bytes to the file and to the
    // digest below.
    if (!secret) ReplaceFile(keyPath, secret.emplace(RandomBytes(kKeySize)));

    return Sha256(*secret + ReadFile("/etc/machine-id").value_or(""));
}

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    // getrandom may be interrupted or give fewer bytes than asked for, so each turn asks for the
    // rest.
    for (size_t done = 0; done < count;) {
        const ssize_t got = getrandom(Bytes(bytes) + done, count - done, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) throw std::runtime_error("No source of randomness");
        done += static_cast<size_t>(got);
    }
    return bytes;
}

} // namespace velmora
