#pragma once

#include "engine/core/ordered_map.h"
#include "foundation/data/rows/tasks.h"
#include "foundation/singleton.h"

class DailyTaskManager : public Singleton<DailyTaskManager> {
public:
    static constexpr int kTasksPerDay = 4;

    // A copy of one task from each of the groups 1 to `amount`, by id.
    engine::OrderedMap<std::string, Task> GetRandomDailyTasks(int amount) const;
    void Init() const;  // Indexes the tasks ahead of the first lookup.
    const Task* GetTaskById(const std::string& taskId) const;
    const TaskTypeConfig* GetTaskTypeConfig(const std::string& taskType) const;
};
