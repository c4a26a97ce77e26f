#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

// Named volumes in decibels, each governing the sources that are routed through it. All begin at 0.
class AudioMixer : public Component {
public:
    static constexpr float kSilent = -80;

    void SetDecibels(std::string_view parameter, float decibels) { parameters_[std::string(parameter)] = decibels; }
    float Decibels(std::string_view parameter) const {
        const auto found = parameters_.find(parameter);
        return found == parameters_.end() ? 0 : found->second;
    }

private:
    std::map<std::string, float, std::less<>> parameters_;
};

}  // namespace engine
