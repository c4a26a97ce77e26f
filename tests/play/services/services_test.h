#pragma once

#include "platform/call_recorder.h"
#include "platform/preferences.h"
#include "support/play_test.h"

// A play test that also looks at what the game asked of the device.
class ServicesTest : public PlayTest {
protected:
    static constexpr char kInEurope[] = "2027-03-01T10:00:00+03:45";

    // Since the last look, those that begin with the prefix.
    static std::vector<std::string> Calls(std::string_view prefix = {}) {
        std::vector<std::string> calls = platform::Calls().Take(platform::CallKind::Other);
        std::erase_if(calls, [&](const std::string& call) { return !call.starts_with(prefix); });
        return calls;
    }

    // Fails when anything that needs an answer comes first.
    void WaitForPrompt() {
        for (int halfSeconds = 0; halfSeconds < 30 && !CanTap("TapToContinue"); ++halfSeconds) Step(0.5);
        ASSERT_TRUE(CanTap("TapToContinue"));
    }
};
