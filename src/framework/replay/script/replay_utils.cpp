/*
 * Turns the text of a script line into the numbers and points that the action states ask for. An
 * argument is first picked by `Token`, which refuses a missing one, then parsed, and points are
 * scaled from the recorded screen to this one. A failure is thrown as a `ScriptError` that names
 * the line, and the reader ends the replay with it.
 */
#include "framework/replay/script/replay_utils.h"

#include <fmt/core.h>

#include "engine/core/quoting.h"
#include "engine/core/strings.h"
#include "engine/render/screen.h"

namespace Brasswick::OrvelFramework::ReplayInputsSystem {
namespace {

using engine::Vec2;

std::string Token(const ScriptLine& line, std::size_t token) {
    const std::vector<std::string> tokens = line.Tokens();
    if (token >= tokens.size()) throw ScriptError(line, "a number is missing");
    return tokens[token];
}

// Scripts recorded on some devices have decimal commas.
float Number(const ScriptLine& line, std::size_t token) {
    const auto number = engine::ParseFloat(engine::Replace(Token(line, token), ",", "."));
    if (!number || !std::isfinite(*number)) throw ScriptError(line, "bad number");
    return *number;
}

Vec2 Point(const ScriptLine& line, std::size_t pointIndex, Vec2 savedSize) {
    // Token 0 is the keyword, so point 0 is read from tokens 1 and 2, and the last point of a
    // pinch, number 3, from 7 and 8.
    const std::size_t token = 1 + 2 * pointIndex;
    const Vec2 point = ReplayUtils::ConvertToAbsolute({Number(line, token), Number(line, token + 1)}, savedSize);
    // Finite numbers can still overflow when scaled, as 3e38 / 1 * 1080 does. The length is not
    // finite if either coordinate is not, so one check does for both.
    if (!std::isfinite(glm::length(point))) throw ScriptError(line, "bad number");
    return point;
}

}  // namespace

ScriptLine ScriptLine::Of(int number, std::string text) {
    if (text.size() <= kLongestLine) return {number, std::move(text)};
    // `cut` makes the reader refuse the line, and tells `ScriptError` that the text is already
    // quoted.
    return {number, engine::QuotedStart(text), true};
}

std::vector<std::string> ScriptLine::Tokens() const {
    return engine::Split(text, " ");
}

std::string ScriptLine::Keyword() const {
    // Without a blank, `find` gives `npos` and the whole line is taken.
    return engine::Trim(text.substr(0, text.find(' ')));
}

ScriptError::ScriptError(const ScriptLine& line, std::string_view problem)
    // The line may be anything that was sent as a macro; the log and the toast show only its start.
    : std::runtime_error(fmt::format("Replay line {} \"{}\": {}", line.number,
                                     line.cut ? line.text : engine::QuotedStart(line.text), problem)) {}

Vec2 ReplayUtils::ConvertToAbsolute(Vec2 position, Vec2 savedSize) {
    const auto scaled = [](float value, float saved, float current) {
        // Each axis is scaled on its own: an x of 200 recorded at width 1000 becomes 200 / 1000 *
        // 500 = 100 on a screen 500 wide. The test for 0 also prevents a division by zero.
        return saved == 0 ? value : value / saved * current;
    };
    const Vec2 screen = engine::screen::Pixels();
    return {scaled(position.x, savedSize.x, screen.x), scaled(position.y, savedSize.y, screen.y)};
}

Vec2 ReplayUtils::GetFirstVector2FromFile(const ScriptLine& line, Vec2 savedSize) {
    return Point(line, 0, savedSize);
}

Vec2 ReplayUtils::GetSecondVector2FromFile(const ScriptLine& line, Vec2 savedSize) {
    return Point(line, 1, savedSize);
}

std::array<Vec2, 4> ReplayUtils::GetVector2Pinch(const ScriptLine& line, Vec2 savedSize) {
    std::array<Vec2, 4> points{};
    for (std::size_t i = 0; i < points.size(); ++i) points[i] = Point(line, i, savedSize);
    return points;
}

float ReplayUtils::GetFloatTime(const ScriptLine& line) {
    return Number(line, 1);
}

int ReplayUtils::GetWholeNumber(const ScriptLine& line, std::size_t token) {
    // Decimal commas are not replaced here, unlike in `Number`.
    const auto number = engine::ParseInt(Token(line, token));
    if (!number) throw ScriptError(line, "bad whole number");
    return *number;
}

}  // namespace Brasswick::OrvelFramework::ReplayInputsSystem
