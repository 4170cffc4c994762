/*
 * Checks what the desktop platform keeps on disk: preferences in SQLite, encrypted credentials, a
 * device id, and the folders that hold them. Most tests write through one object and read through
 * a new one, so that the values have to come from the file. Some go beneath the classes: a forked
 * writer is killed in the middle of its work, files are damaged by hand, and the encryption is
 * repeated with OpenSSL to pin down the file layout. Others change environment variables for a
 * while to steer the choice of folders and the program that opens links.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/sha.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/storage/DesktopCredentials.h"
#include "platform/desktop/storage/EncryptedFile.h"
#include "platform/desktop/storage/SqlitePreferences.h"
#include "platform/storage/Files.h"
#include "support/base/TemporaryFolder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

struct StorageTest : testing::Test {
    // Must stay first, since the two paths below are built from it.
    TemporaryFolder folder;
    fs::path file = folder.Path() / "preferences.db";
    // DesktopCredentials is given only the folder and picks this file name itself, so the two must
    // agree.
    fs::path secrets = folder.Path() / "credentials";
};

TEST_F(StorageTest, PreferencesKeepTheirValuesAndTypes) {
    // Six bytes: a quote, a semicolon, a space, the two bytes of é in UTF-8 and a NUL. The
    // explicit length keeps the NUL, at which a plain literal would end. Used as both key and
    // value, it shows that neither is cut short or read as SQL.
    const std::string awkward("'; é\0", 6);
    {
        SqlitePreferences preferences(file);
        // Too large for 32 bits, so a narrowed value would be noticed.
        preferences.SetInt("count", 1LL << 40);
        preferences.SetFloat("volume", 1);
        preferences.SetString(awkward, awkward);
        preferences.SetString("digits", "007");
        preferences.SetString("empty", "");
        preferences.SetInt("gone", 1);
        preferences.DeleteKey("gone");
        preferences.Save();
    }
    // The writer has gone out of scope by now, so these values are read back from the file.
    const SqlitePreferences preferences(file);
    EXPECT_EQ(preferences.GetLong("count"), 1LL << 40);
    EXPECT_EQ(preferences.GetFloat("volume"), 1);
    EXPECT_EQ(preferences.GetString(awkward), awkward);
    EXPECT_EQ(preferences.GetString("digits"), "007");
    // Text that looks like a number remains text: GetInt gives the fallback and not 7.
    EXPECT_EQ(preferences.GetInt("digits", -1), -1);
    EXPECT_TRUE(preferences.HasKey("empty"));
    EXPECT_FALSE(preferences.HasKey("gone"));
}

TEST_F(StorageTest, AKillLeavesTheOldValueOrTheNew) {
    // More than the largest page SQLite allows, 65,536 bytes, so one value spans several pages and
    // a half-finished write could show.
    constexpr size_t kSize = 100'000;
    for (int round = 0; round < 10; ++round) {
        // The pipe carries no data. Its closing tells the parent that the child has stored its
        // first purchase.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t writer = fork();
        // The child opens its own database after the fork, as SQLite connections must not be
        // carried across one. Its loop has no end, so it does not run on into the rest of the
        // test.
        if (writer == 0) {
            SqlitePreferences preferences(file);
            preferences.SetInt("round", round);
            for (int count = 0;; ++count) {
                // One letter fills the whole value, and the letter changes with each write, so a
                // mixture of two writes can be recognized.
                preferences.SetString("purchase", std::string(kSize, static_cast<char>('a' + count % 26)));
                if (count == 0) close(ready[1]);
            }
        }
        // The parent's copy of the write end has to be closed first; otherwise `read` would wait
        // forever instead of returning 0 at the end of the stream.
        close(ready[1]);
        char nothing = 0;
        EXPECT_EQ(read(ready[0], &nothing, 1), 0);
        close(ready[0]);
        // Waits from 0 to 15.3 milliseconds, so that the kill falls at a different moment in each
        // round.
        usleep(round * 1700);
        kill(writer, SIGKILL);
        // Once the child has been reaped, its file locks are gone and the database can be opened
        // again.
        waitpid(writer, nullptr, 0);

        const SqlitePreferences preferences(file);
        const std::string purchase = preferences.GetString("purchase", "?");
        // The fallback "?" is a single character and fails here too, so a lost value does not
        // pass. EXPECT_TRUE keeps 100,000 characters out of a failure message.
        EXPECT_TRUE(purchase == std::string(kSize, purchase[0]));
        EXPECT_EQ(preferences.GetInt("round", -1), round);
    }
}

TEST_F(StorageTest, PreferencesOpenNoFileUntilOneIsRead) {
    SqlitePreferences preferences(file);
    preferences.Save();
    EXPECT_FALSE(fs::exists(file));
    // The first read creates the file, even when the key is not in it.
    EXPECT_FALSE(preferences.HasKey("any"));
    EXPECT_TRUE(fs::exists(file));
}

TEST_F(StorageTest, DamagedPreferencesAreSetAsideWhenFirstRead) {
    SqlitePreferences(file).SetString("long", std::string(50'000, 'x'));
    const std::string sound = ReadFile(file).value();
    // One file is no database at all; the other begins like a sound one and breaks off halfway.
    for (const std::string& damaged : {std::string(5000, '?'), sound.substr(0, sound.size() / 2)}) {
        // The object is made before the file is damaged. This works because the constructor does
        // not open the file, so the damage is met at the first use.
        SqlitePreferences preferences(file);
        ReplaceFile(file, damaged);
        preferences.SetInt("fresh", 1);
        EXPECT_EQ(SqlitePreferences(file).GetInt("fresh"), 1);
        // The damaged bytes are kept unchanged beside the new file, and the second round replaces
        // the copy from the first.
        EXPECT_TRUE(ReadFile(file.string() + ".damaged") == damaged);
    }
    // `file` is a regular file, so no folder can be made beneath it. Without a place on disk,
    // values are still kept in memory.
    SqlitePreferences homeless(file / "not a folder" / "preferences.db");
    homeless.SetInt("kept in memory", 1);
    EXPECT_EQ(homeless.GetInt("kept in memory"), 1);
}

TEST_F(StorageTest, CredentialsAreEncryptedAndPrivate) {
    // Every step uses a fresh object, so a change must be on disk when its statement ends and must
    // keep what earlier objects stored.
    DesktopCredentials(folder.Path(), false).SetString("password", "hunter2");
    DesktopCredentials(folder.Path(), false).SetString("username", "vivienne");
    DesktopCredentials(folder.Path(), false).DeleteKey("username");
    DesktopCredentials credentials(folder.Path(), false);
    EXPECT_EQ(credentials.GetString("password"), "hunter2");
    EXPECT_FALSE(credentials.HasKey("username"));
    // Covers whatever lies in the folder, the key file included: readable and writable by the
    // owner alone, with no password in plain text.
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_THAT(ReadFile(entry).value(), testing::Not(testing::HasSubstr("hunter2")));
    }

    std::string tampered = ReadFile(secrets).value();
    // A single flipped bit must make the password count as missing, not come back altered.
    tampered[tampered.size() - 4] ^= 1;
    ReplaceFile(secrets, tampered);
    EXPECT_FALSE(DesktopCredentials(folder.Path(), false).HasKey("password"));
}

/// Seals or opens `data` in place as OpenSSL's general interface does AES-256-GCM, the form of files already stored.
bool ThroughEvp(bool encrypts, const std::string& key, const std::string& nonce, std::string& data, std::string& tag) {
    const auto bytes = [](const std::string& text) { return reinterpret_cast<const unsigned char*>(text.data()); };
    // The same buffer is input and output, which works because GCM output is as long as its input.
    auto* writable = reinterpret_cast<unsigned char*>(data.data());
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    int size = 0;
    // The order of the chain matters. Opening needs the tag set before the final call, which
    // checks it, while sealing can fetch the tag only after that call. The key must have 32 bytes,
    // the nonce 12, and `tag` must already hold 16 bytes, as OpenSSL writes straight into it.
    return EVP_CipherInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, bytes(key), bytes(nonce), encrypts) == 1 &&
           EVP_CipherUpdate(cipher.get(), writable, &size, writable, static_cast<int>(data.size())) == 1 &&
           (encrypts || EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, 16, tag.data()) == 1) &&
           EVP_CipherFinal_ex(cipher.get(), writable + size, &size) == 1 &&
           (!encrypts || EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, 16, tag.data()) == 1);
}

TEST_F(StorageTest, EncryptedFilesKeepTheirFormat) {
    const EncryptedFile encrypted(secrets);
    ASSERT_TRUE(encrypted.Write("{\"password\":\"hunter2\"}"));
    // The key is the SHA-256 of the key file's content followed by the machine id, or of the key
    // file alone where there is no machine id.
    const std::string material = ReadFile(secrets.string() + ".key").value() + ReadFile("/etc/machine-id").value_or("");
    std::string key(SHA256_DIGEST_LENGTH, '\0');
    SHA256(reinterpret_cast<const unsigned char*>(material.data()), material.size(),
           reinterpret_cast<unsigned char*>(key.data()));

    const std::string sealed = ReadFile(secrets).value();
    // The layout is a nonce in bytes 0 to 11, the tag in 12 to 27, and the sealed data from 28 on.
    std::string tag = sealed.substr(12, 16), data = sealed.substr(28);
    ASSERT_TRUE(ThroughEvp(false, key, sealed.substr(0, 12), data, tag));
    EXPECT_EQ(data, "{\"password\":\"hunter2\"}");

    // Now the other way round: OpenSSL seals and EncryptedFile opens. The key file from the first
    // write is still there, so the same key applies.
    const std::string nonce = RandomBytes(12);
    data = "stored by an earlier version";
    ASSERT_TRUE(ThroughEvp(true, key, nonce, data, tag));
    ReplaceFile(secrets, nonce + tag + data);
    EXPECT_EQ(encrypted.Read(), "stored by an earlier version");
}

TEST_F(StorageTest, EachDeviceFolderHasALastingId) {
    const auto idOf = [&](const char* name) {
        return DesktopDevice(DesktopFolders::For(folder.Path() / name), true).Id();
    };
    // Each call builds a new device, so the id does not depend on one object living on. A trailing
    // slash still means the same folder.
    EXPECT_EQ(idOf("a"), idOf("a/"));
    EXPECT_NE(idOf("a"), idOf("b"));
}

/// Sets an environment variable for the rest of the test, or clears it.
class Setting {
public:
    // No value clears the variable, whereas an empty path sets it to an empty text. The name is
    // kept as a pointer and must outlive the object, as a literal does.
    Setting(const char* name, const std::optional<fs::path>& value) : name(name) {
        // Copied into a string, because the pointer from getenv may become invalid once the
        // variable is changed.
        if (const char* old = getenv(name)) before = old;
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    // Without an old value the variable is removed again, not left behind empty.
    ~Setting() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }

private:
    const char* name;
    std::optional<std::string> before;
};

mode_t PermissionsOf(const fs::path& folder) {
    struct stat status{};
    stat(folder.c_str(), &status);
    // Keeps the nine read, write and execute bits and drops the file type.
    return status.st_mode & 0777;
}

TEST_F(StorageTest, FoldersLieWhereTheXdgVariablesSayOrInTheHomeFolder) {
    const Setting home("HOME", folder.Path() / "home");
    const Setting data("XDG_DATA_HOME", folder.Path() / "data");
    // An unset variable and an empty one must both lead to the home folder, so the cache and
    // config variables take one case each.
    const Setting cache("XDG_CACHE_HOME", std::nullopt);
    const Setting config("XDG_CONFIG_HOME", fs::path());

    const DesktopFolders folders = DesktopFolders::For({});
    EXPECT_EQ(folders.data, folder.Path() / "data/velmora");
    EXPECT_EQ(folders.cache, folder.Path() / "home/.cache/velmora");
    EXPECT_EQ(DesktopFolders::Config(), folder.Path() / "home/.config/velmora");
    // What is made, down from the first missing folder, is the player's alone.
    for (const fs::path& made : {folder.Path() / "data", folders.data, folder.Path() / "home", folders.cache})
        EXPECT_EQ(PermissionsOf(made), 0700) << made;
}

// xdg-open is there even where no browser is, and says so only by how it ends.
TEST_F(StorageTest, ALinkThatNoBrowserShowsIsHeardOfOnceTheProgramEnds) {
    const fs::path programs = folder.Path() / "bin";
    fs::create_directories(programs);
    // With nothing else on the path, the script written below is the one xdg-open that can be
    // found.
    const Setting path("PATH", programs);
    DesktopDevice device(DesktopFolders::For(folder.Path()), false);
    for (const int code : {0, 3}) {
        ReplaceFile(programs / "xdg-open", "#!/bin/sh\nexit " + std::to_string(code) + "\n");
        fs::permissions(programs / "xdg-open", fs::perms::owner_all);
        bool isGivenUp = false;
        ASSERT_TRUE(device.OpenUrl("https://example.com/terms", [&] { isGivenUp = true; }));
        // Polls for up to 200 times 10 milliseconds, about two seconds. Exit code 0 uses all of
        // that time, since a call that must not come can only be waited for.
        for (int tries = 0; tries < 200 && !isGivenUp; ++tries) {
            device.Poll();
            usleep(10'000);
        }
        EXPECT_EQ(isGivenUp, code != 0) << code;
    }
}

TEST_F(StorageTest, OnlyWebAndMailLinksAreOpened) {
    DesktopDevice device(DesktopFolders::For(folder.Path()), true);
    // The scheme may be in capitals, and shell characters in the address do not rule it out.
    EXPECT_TRUE(device.OpenUrl("HTTPS://example.com/terms?a=$(b)"));
    EXPECT_TRUE(device.OpenUrl("mailto:help@example.com"));
    // Refused are an empty text, something that reads as an option, a bare path, a file link and
    // an address with a line break.
    for (const char* url : {"", "--help", "/bin/sh", "file:///etc/passwd", "http://a\nb"})
        EXPECT_FALSE(device.OpenUrl(url)) << url;
}

} // namespace
} // namespace velmora
