/*
 * Logs the exception in flight, naming its owner, or the run when the owner is gone.
 */
#include "engine/core/guard.h"

#include <exception>

#include "engine/core/log.h"

namespace engine {

// Call it only while an exception is being handled: the bare `throw` recovers its type, and
// otherwise ends the program.
void ReportFailure(Ref<const Object> owner) {
    const std::string where = owner ? owner->Describe() : "the run";
    try {
        throw;
    } catch (const std::exception& error) {
        log::Error("{} (in {})", error.what(), where);
    } catch (...) {
        log::Error("Unknown failure (in {})", where);
    }
}

}  // namespace engine
