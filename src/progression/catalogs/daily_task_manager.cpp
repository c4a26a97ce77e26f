/*
 * Picks one task from each group and looks up tasks by id and task types by name. Lookups by id
 * use an index over the data rows, which Init can build ahead of time. Picked tasks are copies, so
 * changing them leaves the rows alone.
 */
#include "progression/catalogs/daily_task_manager.h"

#include "engine/core/lists.h"
#include "foundation/data/dao.h"
#include "foundation/data/row_cache.h"
#include "foundation/utils/utils.h"
#include "progression/machines/machine_manager.h"

namespace {

// Asks for new toys, which a player who has them all cannot find.
constexpr const char* kNewToysTask = "TASK_04";

const auto& TasksById() {
    return IndexBy<&Task::id>(DAO::Data().Tasks.Task);
}

bool IsEveryCollectionComplete() {
    return std::ranges::all_of(Machine::GetAll(), [](const Machine* machine) {
        return MachineManager::Instance()->IsMachineCollectionCompleted(machine->id, false);
    });
}

}  // namespace

engine::OrderedMap<std::string, Task> DailyTaskManager::GetRandomDailyTasks(int amount) const {
    const bool hasEveryToy = IsEveryCollectionComplete();
    engine::OrderedMap<std::string, Task> tasks;
    for (int group = 1; group <= amount; ++group) {
        const Task* task = Task::GetTaskByGroup(group);
        // Once every collection is complete this task cannot be finished, so another of the same
        // group takes its place. If the group has no other, it adds nothing to the result.
        if (task && hasEveryToy && task->id == kNewToysTask) {
            task = Utils::PickAny(
                engine::Filter(Task::TasksOfGroup(group), [](const Task* other) { return other->id != kNewToysTask; }));
        }
        // Keyed by id, so a task that came up in two groups would be held once, and the map can be
        // smaller than `amount`.
        if (task) tasks[task->id] = *task;
    }
    return tasks;
}

void DailyTaskManager::Init() const {
    TasksById();
}

const Task* DailyTaskManager::GetTaskById(const std::string& taskId) const {
    return TasksById().First(taskId);
}

const TaskTypeConfig* DailyTaskManager::GetTaskTypeConfig(const std::string& taskType) const {
    return FindRow(DAO::Data().Tasks.TaskTypeConfig, &TaskTypeConfig::taskType, taskType);
}
