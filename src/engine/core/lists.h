#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

namespace engine {

template <class Element, class Value>
bool Contains(const std::vector<Element>& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// -1 when the list does not hold the value.
template <class Element, class Value>
int IndexOf(const std::vector<Element>& list, const Value& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// Appends the value unless the list holds it, and answers whether it did.
template <class Element, class Value>
bool AddUnique(std::vector<Element>& list, const Value& value) {
    if (Contains(list, value)) return false;
    list.emplace_back(value);
    return true;
}

// A new list of the elements that pass the test, in their order.
template <class Element, class Test>
std::vector<Element> Filter(const std::vector<Element>& list, Test test) {
    std::vector<Element> passed;
    std::copy_if(list.begin(), list.end(), std::back_inserter(passed), test);
    return passed;
}

}  // namespace engine
