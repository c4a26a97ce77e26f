#pragma once

#include <string>
#include <string_view>

#include "platform/device.h"

namespace platform {

// Small values that outlive the run. A key holds one type; reading it as another gives the fallback. Main thread only.
class Preferences : public Service {
public:
    virtual bool HasKey(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Writes pending changes now; otherwise they are written within a second.
    virtual void Flush() = 0;
    // Every key, as one flat JSON object.
    virtual std::string ToJsonText() const = 0;
};

inline Preferences& Prefs() {
    return Get<Preferences>();
}

}  // namespace platform
