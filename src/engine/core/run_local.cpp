/*
 * Keeps one value per type for the length of a run: RunLocal gives each type an index, and
 * FindOrMake looks the value up there or makes it.
 */
#include "engine/core/run_local.h"

#include <stdexcept>
#include <utility>

namespace engine {
namespace {
RunStorage* current = nullptr;
}

RunStorage::RunStorage() {
    if (current) throw std::logic_error("Another run is still going on");
    current = this;
}

RunStorage::~RunStorage() {
    while (!made_.empty()) {
        const Made last = made_.back();
        // Last made goes first. The entry and pointer are cleared before the destructor runs, so
        // it cannot reach the dying value.
        made_.pop_back();
        last.destroy(std::exchange(values_[last.index], nullptr));
    }
    current = nullptr;
}

std::size_t RunStorage::NextIndex() {
    static std::size_t count = 0;
    return count++;
}

void* RunStorage::FindOrMake(std::size_t index, void* (*make)(), void (*destroy)(void*)) {
    if (!current) throw std::logic_error("No run is going on");
    if (index >= current->values_.size()) current->values_.resize(index + 1);
    if (void* value = current->values_[index]) return value;

    void* value = make();
    // Indexed afresh, since make may have reached other run-local values and grown the list.
    current->values_[index] = value;
    current->made_.push_back({index, destroy});
    return value;
}

}  // namespace engine
