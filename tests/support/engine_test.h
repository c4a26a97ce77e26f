#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/prelude.h"
#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "support/error_log.h"

// A bare run with no scenes and no device, for testing components on their own.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 30;

    void Step(double seconds = kFrame) {
        for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) runtime->Frame(kFrame);
    }

    static Node& NewNode(const std::string& name = "Node") { return engine::scenes::ActiveTop().AddChild(name); }
    static Node& NewCanvas() { return NewNode("Canvas").Add<Canvas>().GetNode(); }

    ErrorLog errors;
    std::optional<engine::Runtime> runtime{std::in_place, 1};
};
