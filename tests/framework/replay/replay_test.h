#pragma once

#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "framework/framework_test.h"
#include "framework/replay/input/save_replay_inputs.h"
#include "framework/replay/input/write_replay_inputs.h"
#include "framework/replay/script/read_replay_inputs.h"

// The replay tool over a screen that only notes where it is touched. Scripts are written with " / " between lines.
class ReplayTest : public FrameworkTest {
protected:
    using Reader = Brasswick::OrvelFramework::ReplayInputsSystem::ReadReplayInputs;

    ReplayTest() {
        screen.onDown.Subscribe(screen, [this](const Pointer& pointer) {
            pressed += fmt::format("{}{}", pressed.empty() ? "" : " ", pointer.position.x);
        });
    }

    void Start(const std::string& script) {
        pressed.clear();
        reader.StartReadingFile(engine::Replace(script, " / ", "\n"));
    }

    // The x of every press, in order.
    std::string Play(const std::string& script) {
        Start(script);
        for (int frame = 0; frame < 1000 && reader.IsReading(); ++frame) Step();
        EXPECT_FALSE(reader.IsReading());
        return pressed;
    }

    InputField& NewField(Vec2 screenPoint) {
        Node& node = screen.GetNode().AddChild("Field").Place(screenPoint, {100, 40}, anchor::kBottomLeft);
        return node.Add<InputField>();
    }

    Reader& reader = *Reader::Instance();
    TouchArea& screen = NewCanvas().Add<TouchArea>();
    std::string pressed;
};
