/*
 * Keeps the preferences as rows of one SQLite table. Load opens the database and reads all rows
 * into memory; after that each change runs a statement of its own through Write, which logs a
 * database error instead of passing it on. Load has to come before Store and Erase, since Write
 * takes the database to be open.
 */
#include "platform/desktop/storage/SqlitePreferences.h"

#include "base/Log.h"

namespace velmora {

SqlitePreferences::SqlitePreferences(std::filesystem::path file) : file(std::move(file)) {}

Preferences::Values SqlitePreferences::Load() const {
    Values values;
    database = Database::OpenOrRecover(file, [&values](Database& opened) {
        // The 1 ends the check at its first finding; a sound file gives the single row "ok".
        if (opened.Run("PRAGMA integrity_check(1)").at(0).at(0) != Value("ok")) {
            throw Database::Error("its integrity check fails", true);
        }
        opened.Run("CREATE TABLE IF NOT EXISTS preferences (key PRIMARY KEY, value) WITHOUT ROWID");
        // The key column has no type, so a key might come back as a number, on which `std::get`
        // would throw; the cast makes each one bytes.
        for (Database::Row& row : opened.Run("SELECT CAST(key AS BLOB), value FROM preferences")) {
            values[std::get<std::string>(row[0])] = std::move(row[1]);
        }
    });
    return values;
}

void SqlitePreferences::Save() {
    // Nothing was read, so nothing has changed.
    if (database) Write("PRAGMA wal_checkpoint(PASSIVE)");
}

void SqlitePreferences::Store(const std::string& key, const Value& value) {
    Write("REPLACE INTO preferences VALUES (?, ?)", {key, value});
}

void SqlitePreferences::Erase(const std::string& key) {
    Write("DELETE FROM preferences WHERE key = ?", {key});
}

void SqlitePreferences::Write(const char* sql, std::initializer_list<Value> parameters) {
    try {
        database->Run(sql, parameters);
    } catch (const Database::Error& error) {
        // A full disk must not end the game: the value stays in memory for this run.
        Log::Error("Cannot store the preferences: {}", error.what());
    }
}

} // namespace velmora
