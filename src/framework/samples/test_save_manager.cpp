#include "framework/samples/test_save_manager.h"

#include "platform/clock.h"

namespace Brasswick::OrvelFramework {

void TestSaveManager::OnStart() {
    const auto logValues = [] { engine::log::Info("{} {}", Date.ToString(), Name.Value()); };

    // A variable can be read by its names too, without a handle.
    SaveManager::GetPersistentVariable<int>("User", "Days", 0);
    Name.Body()->ChangeVariableEvent.Subscribe(*this, [] { engine::log::Info("Remaking File"); });

    logValues();
    Date.SetValue(platform::Clock().DeviceNow());
    Name.SetValue("Tumblett");
    logValues();
}

void TestSaveManager::ClearTest() {
    test->SetValue(0);
}

}  // namespace Brasswick::OrvelFramework
