#pragma once

#include <string_view>
#include <vector>

// Lists the stored fields of a record, in order. The one list drives reading and writing (json.h), CopyFields and
// SameFields:
//
//     struct Reply {
//         int success = 0;
//         std::string message;
//         ENGINE_FIELDS(success, message)
//     };
#define ENGINE_FIELDS(...) ENGINE_FIELDS_NAMED(#__VA_ARGS__, __VA_ARGS__)

// The same for keys that differ from the fields' names: ENGINE_FIELDS_NAMED("id, default", id, isDefault).
#define ENGINE_FIELDS_NAMED(keys, ...)                         \
    static constexpr std::string_view kFieldKeys = keys;       \
    template <class Visitor>                                   \
    decltype(auto) VisitFields(Visitor&& fieldVisitor) {       \
        return fieldVisitor(__VA_ARGS__);                      \
    }                                                          \
    template <class Visitor>                                   \
    decltype(auto) VisitFields(Visitor&& fieldVisitor) const { \
        return fieldVisitor(__VA_ARGS__);                      \
    }

namespace engine {

template <class T>
concept Record = requires {
    T::kFieldKeys;
};

inline std::vector<std::string_view> SplitFieldKeys(std::string_view list) {
    std::vector<std::string_view> keys;
    while (!list.empty()) {
        list.remove_prefix(list.find_first_not_of(", "));
        keys.push_back(list.substr(0, list.find_first_of(", ")));
        list.remove_prefix(keys.back().size());
    }
    return keys;
}

// Calls visit(key, field) for each field in order.
template <class T, class Visit>
void ForEachField(T& record, Visit visit) {
    static const std::vector<std::string_view> keys = SplitFieldKeys(T::kFieldKeys);
    const std::string_view* key = keys.data();
    record.VisitFields([&](auto&... fields) { (visit(*key++, fields), ...); });
}

// Copies the listed fields and leaves the others as they are.
template <Record T>
void CopyFields(const T& from, T& to) {
    from.VisitFields(
        [&](const auto&... source) { to.VisitFields([&](auto&... target) { ((target = source), ...); }); });
}

template <Record T>
bool SameFields(const T& a, const T& b) {
    return a.VisitFields([&](const auto&... left) {
        return b.VisitFields([&](const auto&... right) { return ((left == right) && ...); });
    });
}

}  // namespace engine
