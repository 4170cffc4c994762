#pragma once

#include <filesystem>
#include <optional>

#include "platform/desktop/storage/Database.h"
#include "platform/storage/Preferences.h"

namespace velmora {

/// Preferences in an SQLite file, one transaction for each change. The file is opened, and checked, when the first
/// value is asked for.
class SqlitePreferences : public Preferences {
public:
    explicit SqlitePreferences(std::filesystem::path file);

    void Save() override;

private:
    Values Load() const override;
    void Store(const std::string& key, const Value& value) override;
    void Erase(const std::string& key) override;
    void Write(const char* sql, std::initializer_list<Value> parameters = {});

    std::filesystem::path file;
    /// Opened by the first reading, which a const getter may make.
    mutable std::optional<Database> database;
};

} // namespace velmora
