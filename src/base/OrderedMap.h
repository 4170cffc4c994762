#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace velmora {

/// A small map that keeps its entries in the order of adding. Looking up is a linear search.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> initial) {
        for (const Entry& entry : initial) (*this)[entry.first] = entry.second;
    }

    /// The key's value, or null.
    const Value* Find(const auto& key) const {
        for (const Entry& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool contains(const auto& key) const { return Find(key) != nullptr; }

    const Value& at(const auto& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("the map has no such key");
    }
    Value& at(const auto& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }

    /// The key's value, added at the end when it is new.
    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        return entries.emplace_back(key, Value{}).second;
    }

    /// Adds an entry without searching, for a caller who knows that the key is new.
    void AppendNew(Key key, Value value) { entries.emplace_back(std::move(key), std::move(value)); }

    bool erase(const auto& key) {
        const auto found = std::ranges::find_if(entries, [&](const Entry& entry) { return entry.first == key; });
        if (found == entries.end()) return false;
        entries.erase(found);
        return true;
    }
    void clear() { entries.clear(); }
    void ShrinkToFit() { entries.shrink_to_fit(); }

    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> entries;
};

} // namespace velmora
