#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/desktop/storage/Database.h"
#include "platform/net/HttpClient.h"

namespace velmora {

/// The disk cache of answers to GET requests. Times are unix seconds; when the disk fails, it is merely empty.
class HttpCache {
public:
    struct Entry {
        /// The headers that ask the server whether this copy still holds.
        NamedTexts Validators() const;
        HttpResponse ToResponse(const std::string& url) &&;

        std::string contentType;
        std::string etag;
        std::string lastModified;
        int64_t freshUntil = 0;
        std::string body;
    };

    explicit HttpCache(std::filesystem::path cacheFile);

    /// Counts as a use of the entry.
    std::optional<Entry> Find(const std::string& url, int64_t now);
    /// Keeps an answer if its status and headers allow that.
    void Store(const std::string& url, const HttpResponse& response, int64_t now);
    /// Takes the new lifetime from a "304 Not Modified".
    void Renew(const std::string& url, const HttpResponse& response, int64_t now);
    void Remove(const std::string& url);
    void Trim(int64_t usedSince, uint64_t maxBytes);
    void Clear();

private:
    std::vector<Database::Row> Run(const char* sql, std::initializer_list<Database::Value> parameters = {});

    std::filesystem::path file;
    std::optional<Database> database;
};

} // namespace velmora
