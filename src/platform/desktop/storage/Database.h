#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace velmora {

/// An SQLite file, for use by one thread at a time.
class Database {
public:
    using Value = std::variant<int64_t, double, std::string>;
    using Row = std::vector<Value>;

    struct Error : std::runtime_error {
        Error(const std::string& message, bool damaged) : std::runtime_error(message), isDamage(damaged) {}

        /// The file is at fault, rather than the disk or another process.
        bool isDamage;
    };

    /// Opens the file and runs `prepare`. A damaged file is set aside for a new one; where no file can be used, the
    /// database is kept in memory.
    static Database OpenOrRecover(const std::filesystem::path& path, const std::function<void(Database&)>& prepare);

    /// Runs one statement; texts are bound, and come back, as their exact bytes. Throws `Error`.
    std::vector<Row> Run(const char* sql, std::initializer_list<Value> parameters = {});

private:
    explicit Database(const std::string& name);
    void Check(int result) const;

    std::shared_ptr<sqlite3> connection;
};

} // namespace velmora
