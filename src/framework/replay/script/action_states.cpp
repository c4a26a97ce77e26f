/*
 * Plays the lines of a replay script, with one stateless class per keyword. The reader finds the
 * state through `IActionState::For` and calls `Handle`, which reads the arguments and acts through
 * the reader. A state that is over at once calls `next` itself, which only marks the following
 * line as due: the reader's loop plays it after `Handle` has returned. Waits and drags hand `next`
 * on, so the script pauses until they are over.
 */
#include "framework/replay/script/action_states.h"

#include <map>

#include "engine/core/strings.h"
#include "engine/render/screen.h"
#include "engine/runtime.h"
#include "framework/replay/keyboard/virtual_key_board.h"
#include "framework/replay/script/read_replay_inputs.h"

namespace Brasswick::OrvelFramework::ReplayInputsSystem {
namespace {

// Neither a Swipe nor a Pinch line holds a duration, so each drag takes this long.
constexpr float kDragSeconds = 1;

// Resolution <width> x <height> @ <rate>Hz
struct ResolutionState final : IActionState {
    static constexpr int kLongestSide = 16'384;

    static bool CompareCurrentAspectRatioWithAnother(Vec2 size) {
        const glm::dvec2 screen = engine::screen::Pixels();
        // Multiplied crosswise to avoid a division: a screen of 1080 x 1920 and a recorded size of
        // 540 x 960 give 1,036,800 on both sides and count as the same shape.
        return screen.x * size.y == screen.y * size.x;
    }

    static float Side(const ScriptLine& line, std::size_t token) {
        const int pixels = ReplayUtils::GetWholeNumber(line, token);
        if (pixels < 0 || pixels > kLongestSide) throw ScriptError(line, "no screen has this size");
        return static_cast<float>(pixels);
    }

    void Handle(ReadReplayInputs& reader, const ScriptLine& line, const Continuation& next) const override {
        // In "Resolution 1080 x 1920 @ 60Hz" the sides are tokens 1 and 3, because the "x" is
        // token 2. The rate is not read. A side of 0 is accepted, but then no resolution is
        // requested.
        const Vec2 size{Side(line, 1), Side(line, 3)};
        reader.SetSavedSize(size);
        if (size.x > 0 && size.y > 0 && !CompareCurrentAspectRatioWithAnother(size)) {
            engine::TheApplication().requestedResolution = size;
        }
        next();
    }
};

// Wait <seconds>
struct WaitState final : IActionState {
    void Handle(ReadReplayInputs& reader, const ScriptLine& line, const Continuation& next) const override {
        // A wait that ends after the replay was stopped plays nothing, since the reader's loop
        // checks `IsReading()`.
        reader.After(ReplayUtils::GetFloatTime(line), next);
    }
};

// Tap <x> <y>
struct TapState final : IActionState {
    void Handle(ReadReplayInputs& reader, const ScriptLine& line, const Continuation& next) const override {
        const Vec2 point = ReplayUtils::GetFirstVector2FromFile(line, reader.SavedSize());
        reader.Fingers().TapAt(0, point, true);
        reader.Fingers().TapAt(0, point, false);
        next();
    }
};

// Swipe <from x y> <to x y>
struct SwipeState final : IActionState {
    void Handle(ReadReplayInputs& reader, const ScriptLine& line, const Continuation& next) const override {
        const Vec2 from = ReplayUtils::GetFirstVector2FromFile(line, reader.SavedSize());
        const Vec2 to = ReplayUtils::GetSecondVector2FromFile(line, reader.SavedSize());
        reader.Fingers().HoldClickOverSeconds(next, 0, from, to, kDragSeconds);
    }
};

// Pinch <one finger's from and to> <the other's>
struct PinchState final : IActionState {
    void Handle(ReadReplayInputs& reader, const ScriptLine& line, const Continuation& next) const override {
        const auto points = ReplayUtils::GetVector2Pinch(line, reader.SavedSize());
        reader.Fingers().HoldClickOverSeconds({}, 0, points[0], points[1], kDragSeconds);
        // Only the second drag carries `next`, which must be called once. Both drags last equally
        // long.
        reader.Fingers().HoldClickOverSeconds(next, 1, points[2], points[3], kDragSeconds);
    }
};

// Field <text>
struct FieldState final : IActionState {
    void Handle(ReadReplayInputs&, const ScriptLine& line, const Continuation& next) const override {
        // Takes all that follows the first blank, since the text may hold blanks itself. A bare
        // "Field" sets an empty text.
        const std::size_t blank = line.text.find(' ');
        const std::string text = blank == std::string::npos ? "" : line.text.substr(blank + 1);
        if (const auto field = VirtualKeyBoard::Instance()->tmpField)
            field->SetText(engine::Replace(text, "\\n", "\n"));
        next();
    }
};

// While <repeats>
struct WhileState final : IActionState {
    void Handle(ReadReplayInputs& reader, const ScriptLine& line, const Continuation& next) const override {
        // Throws for a missing End or a bad count, and the replay ends before `next` is called.
        // Otherwise the walk goes by chunks from here on.
        reader.Walk().FindWhile(line);
        next();
    }
};

// Only an End before any While is ever played.
struct EndState final : IActionState {
    void Handle(ReadReplayInputs&, const ScriptLine&, const Continuation& next) const override { next(); }
};

template <class State>
constexpr State kState;

}  // namespace

const IActionState* IActionState::For(std::string_view keyword) {
    // Case counts: "tap" finds nothing, and the reader then ends the replay with "unknown
    // keyword".
    static const std::map<std::string_view, const IActionState*> statesWithId{
        {"End", &kState<EndState>},     {"Field", &kState<FieldState>},
        {"Pinch", &kState<PinchState>}, {"Resolution", &kState<ResolutionState>},
        {"Swipe", &kState<SwipeState>}, {"Tap", &kState<TapState>},
        {"Wait", &kState<WaitState>},   {"While", &kState<WhileState>},
    };
    const auto found = statesWithId.find(keyword);
    return found == statesWithId.end() ? nullptr : found->second;
}

}  // namespace Brasswick::OrvelFramework::ReplayInputsSystem
