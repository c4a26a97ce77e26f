/*
 * Calls one operation on the systems in turn, catching inside the loop so that a throw ends only
 * that system's step.
 */
#include "engine/ecs/systems.h"

#include "engine/core/guard.h"

namespace engine::ecs {

void Systems::RunEach(void (System::*operation)()) {
    for (const auto& system : systems_) {
        try {
            (*system.*operation)();
        } catch (...) {
            ReportFailure(*system);
        }
    }
}

}  // namespace engine::ecs
