#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/fields.h"

// Base of the data's rows. The rows that lookups hand out are the data's own and live as long as the run, so a plain
// `const Row*` may be kept; null means that there is no such row. To change a row for one use, copy it.
struct BaseDAO {};

template <class Row>
using Rows = std::vector<const Row*>;

// A number that a row works out once a run. A copy of the row starts without it.
class RunValue {
public:
    RunValue() = default;
    RunValue(const RunValue&) {}
    RunValue& operator=(const RunValue&) {
        value_ = kUnset;
        return *this;
    }

    template <class Compute>
    int Get(Compute compute) const {
        if (value_ == kUnset) value_ = compute();
        return value_;
    }

private:
    static constexpr int kUnset = -1;

    mutable int value_ = kUnset;
};

// The helpers below take one of the data's lists or a list of Rows, and keep its order.

template <class Row>
const Row* RowPointer(const Row& row) {
    return &row;
}

template <class Row>
const Row* RowPointer(const Row* row) {
    return row;
}

template <class Row>
Rows<Row> AllRows(const std::vector<Row>& list) {
    Rows<Row> rows;
    for (const Row& row : list) rows.push_back(&row);
    return rows;
}

// The first row whose field has the value: FindRow(DAO::Data().Items.Coin, &Coin::id, id).
template <class List, class Row, class Field, class Value>
const Row* FindRow(const List& list, Field Row::*field, const Value& value) {
    for (const auto& entry : list) {
        if (const Row* row = RowPointer(entry); row->*field == value) return row;
    }
    return nullptr;
}

template <class List, class Row, class Field, class Value>
Rows<Row> RowsWhere(const List& list, Field Row::*field, const Value& value) {
    Rows<Row> rows;
    for (const auto& entry : list) {
        if (const Row* row = RowPointer(entry); row->*field == value) rows.push_back(row);
    }
    return rows;
}

// One field of each row.
template <class List, class Row, class Field>
std::vector<Field> Column(const List& list, Field Row::*field) {
    std::vector<Field> values;
    for (const auto& entry : list) values.push_back(RowPointer(entry)->*field);
    return values;
}

// Rows grouped by one field.
template <class Row, class Key = std::string>
class RowIndex {
public:
    template <class List>
    RowIndex(const List& list, Key Row::*field) {
        for (const auto& entry : list) groups_[RowPointer(entry)->*field].push_back(RowPointer(entry));
    }

    // Empty for a key that no row has.
    const Rows<Row>& All(const Key& key) const {
        const auto group = groups_.find(key);
        return group == groups_.end() ? none_ : group->second;
    }

    const Row* First(const Key& key) const {
        const Rows<Row>& rows = All(key);
        return rows.empty() ? nullptr : rows.front();
    }

    const std::map<Key, Rows<Row>>& Groups() const { return groups_; }

private:
    std::map<Key, Rows<Row>> groups_;
    Rows<Row> none_;
};
