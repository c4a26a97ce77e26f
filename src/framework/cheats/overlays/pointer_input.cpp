/*
 * Shows screen size and frame rate in an overlay that other code switches through static calls.
 * Those calls find it by a stored instance, which OnStart() sets.
 */
#include "framework/cheats/overlays/pointer_input.h"

#include "engine/core/format.h"
#include "engine/render/screen.h"
#include "engine/runtime.h"
#include "framework/scene_instance.h"

Ref<PointerInput> PointerInput::Instance() {
    return Brasswick::StoredInstance<PointerInput>();
}

bool PointerInput::IsShown() {
    return Instance() && Instance()->GetNode().IsActive();
}

void PointerInput::SetActive(bool Status, bool OnlyPointers) {
    const Ref<PointerInput> overlay = Instance();
    if (!overlay) return engine::log::Warning("There is no pointer overlay to show");
    engine::log::Info("{}", overlay->Describe());
    overlay->txtFps->GetNode().SetActive(true);
    overlay->GetNode().SetActive(Status);
    overlay->OnlyPointers = OnlyPointers;
}

// The overlay starts hidden. Until this has run, SetActive() finds no instance and only logs a
// warning.
void PointerInput::OnStart() {
    GetNode().SetActive(false);
    Brasswick::StoredInstance<PointerInput>() = this;
}

void PointerInput::OnFrame() {
    // The field is used as updates per second: a value of 4 gives a window of 0.25 seconds.
    const float window = 1 / updateRateSeconds;
    ++frameCount;
    dt += Time().realDelta;
    if (dt > window) {
        fps = static_cast<float>(std::exchange(frameCount, 0)) / dt;
        // Keeps only the part beyond whole windows: 2.1 seconds with a window of 0.25 leave 0.1.
        dt = std::fmod(dt, window);  // A long stall must not spoil the windows after it.
    }
    const Vec2 pixels = engine::screen::Pixels();
    txtFps->SetText(engine::Format("{0:0} x {1:0} @ {2}Hz {3:0.0} FPS", pixels.x, pixels.y,
                                   engine::TheApplication().targetFrameRate, fps));
}
