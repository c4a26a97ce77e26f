#include "progression/catalogs/daily_task_manager.h"

#include "engine/core/lists.h"
#include "foundation/data/dao.h"
#include "foundation/utils/utils.h"
#include "progression/machines/machine_manager.h"

namespace {

// Asks for new toys, which a player who has them all cannot find.
constexpr const char* kNewToysTask = "TASK_04";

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
        if (task && hasEveryToy && task->id == kNewToysTask) {
            task = Utils::PickAny(
                engine::Filter(Task::TasksOfGroup(group), [](const Task* other) { return other->id != kNewToysTask; }));
        }
        if (task) tasks[task->id] = *task;
    }
    return tasks;
}

const Task* DailyTaskManager::GetTaskById(const std::string& taskId) const {
    return FindRow(DAO::Data().Tasks.Task, &Task::id, taskId);
}

const TaskTypeConfig* DailyTaskManager::GetTaskTypeConfig(const std::string& taskType) const {
    return FindRow(DAO::Data().Tasks.TaskTypeConfig, &TaskTypeConfig::taskType, taskType);
}
