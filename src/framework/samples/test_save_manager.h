#pragma once

#include "engine/prelude.h"
#include "framework/variables/persistent_variable.h"

namespace Brasswick::OrvelFramework {

// Shows how a component uses variable handles. No scene of the game holds one.
class TestSaveManager : public Component {
public:
    static inline const PersistentVariable<std::string> Name{"3f6c1a52-7d0e-4b8a-9c21-5e4d8a7b1001", "User", "Name"};
    static inline const PersistentVariable<engine::DateTime> Date{"3f6c1a52-7d0e-4b8a-9c21-5e4d8a7b1002", "User",
                                                                  "Date"};
    static inline const PersistentVariable<int> Days{"3f6c1a52-7d0e-4b8a-9c21-5e4d8a7b1003", "User", "Days"};

    void OnStart() override;
    void ClearTest();  // Writes 0 to `test`. Bind it to a key or a button.

    VariableBase* test = nullptr;
};

}  // namespace Brasswick::OrvelFramework
