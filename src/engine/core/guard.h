#pragma once

#include "engine/core/ref.h"

namespace engine {

// Logs the exception being handled as an error that names `owner`.
void ReportFailure(Ref<const Object> owner);

// Runs a callback so that its failure stays its own: an exception is logged, and the caller goes on.
template <class Callback>
void Guarded(Ref<const Object> owner, Callback&& callback) {
    try {
        callback();
    } catch (...) {
        ReportFailure(owner);
    }
}

}  // namespace engine
