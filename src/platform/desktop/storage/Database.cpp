#include "platform/desktop/storage/Database.h"

#include <sqlite3.h>

#include "base/Log.h"
#include "platform/storage/Files.h"

namespace velmora {

namespace {

constexpr int kBusyTimeoutMilliseconds = 1000;

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* number = std::get_if<int64_t>(&value)) return sqlite3_bind_int64(statement, index, *number);
    if (const auto* number = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *number);
    const auto& bytes = std::get<std::string>(value);
    return sqlite3_bind_blob64(statement, index, bytes.data(), bytes.size(), SQLITE_STATIC);
}

Database::Value Column(sqlite3_stmt* statement, int index) {
    const int type = sqlite3_column_type(statement, index);
    if (type == SQLITE_INTEGER) return int64_t{sqlite3_column_int64(statement, index)};
    if (type == SQLITE_FLOAT) return sqlite3_column_double(statement, index);
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
    return bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(statement, index))) : std::string();
}

} // namespace

Database Database::OpenOrRecover(const std::filesystem::path& path, const std::function<void(Database&)>& prepare) {
    const auto open = [&](const std::string& name) {
        Database database(name);
        prepare(database);
        return database;
    };
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            return open(path);
        } catch (const Error& error) {
            Log::Warning("Cannot use {}: {}", path.string(), error.what());
            if (!error.isDamage) break;
            for (const char* suffix : {"", "-wal", "-shm"}) SetAside(path.string() + suffix);
        }
    }
    return open(":memory:");
}

Database::Database(const std::string& name) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(name.c_str(), &opened);
    connection.reset(opened, sqlite3_close);
    Check(result);
    sqlite3_busy_timeout(opened, kBusyTimeoutMilliseconds);
    // It can only be chosen before the first table, and naming it again writes the file: a wait for the disk at start.
    if (std::get<int64_t>(Run("PRAGMA page_count").at(0).at(0)) == 0) Run("PRAGMA auto_vacuum = FULL");
    // With a write-ahead log a commit is whole and survives the process, without waiting for the disk.
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
    // The system keeps the file's pages in its own cache anyway. Left at 2 MB, the cache of downloads filled its own
    // with pictures that were written once and never read again.
    Run("PRAGMA cache_size = -256");
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Value> parameters) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> release(statement, sqlite3_finalize);
    int index = 0;
    for (const Value& parameter : parameters) Check(Bind(statement, ++index, parameter));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row.push_back(Column(statement, column));
        }
    }
    Check(result);
    return rows;
}

void Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    // The statements are fixed, so a plain error means that the tables are not what they should be.
    const bool isDamage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw Error(sqlite3_errmsg(connection.get()), isDamage);
}

} // namespace velmora
