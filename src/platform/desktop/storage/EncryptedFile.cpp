#include "platform/desktop/storage/EncryptedFile.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <memory>
#include <stdexcept>

#include "platform/storage/Files.h"

namespace velmora {

namespace {

constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

enum class Direction { Decrypt, Encrypt };

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

/// Transforms `data` in place. Encrypting fills `tag`; decrypting checks it.
bool Crypt(Direction direction, std::string key, std::string nonce, std::string& data, std::string& tag) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owned(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owned.get();
    const bool encrypts = direction == Direction::Encrypt;
    int size = 0;
    return EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(nonce), encrypts) == 1 &&
           EVP_CipherUpdate(cipher, Bytes(data), &size, Bytes(data), static_cast<int>(data.size())) == 1 &&
           (encrypts || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1) &&
           EVP_CipherFinal_ex(cipher, Bytes(data) + size, &size) == 1 &&
           (!encrypts || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) == 1);
}

} // namespace

EncryptedFile::EncryptedFile(std::filesystem::path path) : path(std::move(path)) {}

std::optional<std::string> EncryptedFile::Read() const {
    const auto sealed = ReadFile(path);
    if (!sealed) return std::nullopt;
    if (sealed->size() >= kNonceSize + kTagSize) {
        std::string tag = sealed->substr(kNonceSize, kTagSize);
        std::string data = sealed->substr(kNonceSize + kTagSize);
        if (Crypt(Direction::Decrypt, Key(), sealed->substr(0, kNonceSize), data, tag)) return data;
    }
    SetAside(path);
    return std::nullopt;
}

bool EncryptedFile::Write(std::string_view plain) const {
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
    if (!secret) ReplaceFile(keyPath, secret.emplace(RandomBytes(SHA256_DIGEST_LENGTH)));

    std::string material = *secret + ReadFile("/etc/machine-id").value_or("");
    std::string key(SHA256_DIGEST_LENGTH, '\0');
    SHA256(Bytes(material), material.size(), Bytes(key));
    return key;
}

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Bytes(bytes), static_cast<int>(count)) != 1) throw std::runtime_error("No source of randomness");
    return bytes;
}

} // namespace velmora
