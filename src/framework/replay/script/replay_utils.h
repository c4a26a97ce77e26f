#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Brasswick::OrvelFramework::ReplayInputsSystem {

// Far longer than any gesture's line, or any text that a tester types or pastes into a field. A longer line is
// refused when it is reached, and only its start is kept.
inline constexpr std::size_t kLongestLine = 64 << 10;

// One line of a replay script.
struct ScriptLine {
    // Keeps only the start of a line longer than kLongestLine.
    static ScriptLine Of(int number, std::string text);

    std::vector<std::string> Tokens() const;  // Split at every blank.
    std::string Keyword() const;              // Empty for an empty line, and for one that begins with a blank.

    int number = 0;  // From 1.
    std::string text;
    bool cut = false;  // `text` is the quoted start of a line too long to be played.
};

// A line cannot be played.
struct ScriptError : std::runtime_error {
    ScriptError(const ScriptLine& line, std::string_view problem);
};

// Reads the arguments of a line; token 0 is the keyword. All of these throw ScriptError.
struct ReplayUtils {
    // From the pixels of the recorded screen to those of this one. A recorded size of 0 means this screen's.
    static engine::Vec2 ConvertToAbsolute(engine::Vec2 position, engine::Vec2 savedSize);

    static engine::Vec2 GetFirstVector2FromFile(const ScriptLine& line, engine::Vec2 savedSize);
    static engine::Vec2 GetSecondVector2FromFile(const ScriptLine& line, engine::Vec2 savedSize);
    static std::array<engine::Vec2, 4> GetVector2Pinch(const ScriptLine& line, engine::Vec2 savedSize);
    static float GetFloatTime(const ScriptLine& line);
    static int GetWholeNumber(const ScriptLine& line, std::size_t token);
};

}  // namespace Brasswick::OrvelFramework::ReplayInputsSystem
