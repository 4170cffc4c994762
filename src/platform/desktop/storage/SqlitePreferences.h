#pragma once

#include <filesystem>

#include "platform/desktop/storage/Database.h"
#include "platform/storage/Preferences.h"

namespace velmora {

/// Preferences in an SQLite file, one transaction for each change.
class SqlitePreferences : public Preferences {
public:
    explicit SqlitePreferences(const std::filesystem::path& file);

    void Save() override;

private:
    void Load(Database& opened);
    void Store(const std::string& key, const Value& value) override;
    void Erase(const std::string& key) override;
    void Write(const char* sql, std::initializer_list<Value> parameters = {});

    Database database;
};

} // namespace velmora
