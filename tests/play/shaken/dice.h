/*
 * Draws numbers, list elements and weighted choices from one generator, so the same seed and order
 * of calls give the same picks. A list passed in must not be empty, since an element of it is read
 * in any case.
 */
#pragma once

#include <initializer_list>
#include <iterator>

#include "engine/core/random.h"

// Chance for a test, apart from the game's own.
class Dice : public engine::random::Generator {
public:
    using Generator::Generator;

    bool OneIn(int count) { return Range(0, count) == 0; }
    int Below(std::size_t count) { return Range(0, static_cast<int>(count)); }

    template <class List>
    const auto& Any(const List& list) {
        return *std::next(std::begin(list), Below(std::size(list)));
    }

    template <class T>
    T Any(std::initializer_list<T> list) {
        return list.begin()[Below(list.size())];
    }

    // `weightOf` gives an element's share, above zero.
    template <class List, class Weight>
    const auto& Weighted(const List& list, Weight weightOf) {
        auto chosen = std::begin(list);
        float total = 0;
        for (auto element = chosen; element != std::end(list); ++element) {
            const float weight = weightOf(*element);
            total += weight;
            // One pass is enough, as each element replaces the choice with a chance of its weight
            // over the total so far. With weights 1 and 3, the second wins when Value() * 4 < 3,
            // three times in four.
            if (Value() * total < weight) chosen = element;
        }
        return *chosen;
    }
};
