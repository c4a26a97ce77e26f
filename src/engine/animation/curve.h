#pragma once

#include <initializer_list>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/math.h"

namespace engine {

// A value over time, through keys in ascending order: Curve{{0, 1}, {0.3f, 1.2f}, {1, 1}}. Flat beyond its ends.
class Curve {
public:
    struct Key {
        float time;
        float value;
        Ease ease = Ease::InOutSine;  // Of the stretch that leads to this key.
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : keys_(keys) {}

    float operator()(float time) const {
        if (keys_.empty()) return 0;
        if (time <= keys_.front().time) return keys_.front().value;
        for (std::size_t i = 1; i < keys_.size(); ++i) {
            const Key &from = keys_[i - 1], &to = keys_[i];
            if (time < to.time)
                return Lerp(from.value, to.value, Eased(to.ease, (time - from.time) / (to.time - from.time)));
        }
        return keys_.back().value;
    }

private:
    std::vector<Key> keys_;
};

}  // namespace engine
