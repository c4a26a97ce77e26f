#pragma once

#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

// A map that keeps its entries in the order they were added. Lookups scan, which suits the small maps of a saved
// record. Adding or removing an entry invalidates pointers to the others.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;
    using value_type = Entry;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> initial) : entries(initial) {}

    // Null when the key is absent.
    const Value* Find(const Key& key) const {
        for (const auto& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    const Value& At(const Key& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("The map has no such key");
    }

    Value ValueOr(const Key& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    // The value under the key, which is `initial` if the key had to be added.
    Value& FindOrAdd(const Key& key, Value initial = {}) {
        if (Value* value = Find(key)) return *value;
        return entries.emplace_back(key, std::move(initial)).second;
    }
    Value& operator[](const Key& key) { return FindOrAdd(key); }

    bool Remove(const Key& key) {
        return std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }

    void clear() { entries.clear(); }
    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> entries;
};

}  // namespace engine
