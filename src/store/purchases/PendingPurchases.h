#pragma once

#include <string>

#include "base/Json.h"

namespace velmora {

/// What the server must be told of each product's purchase, kept on the device from its start to its delivery.
class PendingPurchases {
public:
    /// Stores the record of a purchase that starts now, and makes it the current one.
    void Start(const std::string& storeId, const std::string& dealId);
    /// Gives up the current purchase of that product for the record that it replaced; false when it replaced none.
    bool RestoreEarlier(const std::string& storeId);

    /// Absent when that product has no record.
    Json Find(const std::string& storeId) const;
    /// Whether the purchase that was started last in this run is of that product.
    bool IsCurrent(const std::string& storeId) const;
    void Remove(const std::string& storeId);

private:
    Json currentPurchaseAdditionalData;
    std::string replacedRecord;
};

} // namespace velmora
