#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// Owns everything that is reached through RunLocal. One exists at a time, as part of the Runtime.
class RunStorage {
public:
    RunStorage();
    ~RunStorage();
    RunStorage(const RunStorage&) = delete;
    RunStorage& operator=(const RunStorage&) = delete;

private:
    template <class T>
    friend T& RunLocal();

    static std::size_t NextIndex();
    static void* FindOrMake(std::size_t index, void* (*make)(), void (*destroy)(void*));

    struct Made {
        std::size_t index;
        void (*destroy)(void*);
    };
    std::vector<void*> values_;
    std::vector<Made> made_;
};

// The run's one T, made on first use and destroyed when the run ends: what would otherwise be a static variable.
// Main thread only.
template <class T>
T& RunLocal() {
    static const std::size_t index = RunStorage::NextIndex();
    return *static_cast<T*>(RunStorage::FindOrMake(
        index, []() -> void* { return new T(); }, [](void* value) { delete static_cast<T*>(value); }));
}

}  // namespace engine
