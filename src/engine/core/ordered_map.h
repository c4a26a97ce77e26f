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
    OrderedMap(std::initializer_list<Entry> initial) : entries_(initial) {}

    // Null when the key is absent.
    const Value* Find(const Key& key) const {
        for (const auto& entry : entries_) {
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
        return entries_.emplace_back(key, std::move(initial)).second;
    }
    Value& operator[](const Key& key) { return FindOrAdd(key); }

    bool Remove(const Key& key) {
        return std::erase_if(entries_, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }

    void clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> entries_;
};

}  // namespace engine
