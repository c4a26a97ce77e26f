#include "foundation/data/rows/tasks.h"

#include "foundation/data/row_cache.h"
#include "foundation/utils/utils.h"

namespace {

const auto& TasksByGroup() {
    return IndexBy<&Task::taskGroup>(DAO::Data().Tasks.Task);
}

}  // namespace

void Task::Prefetch() {
    TasksByGroup();
}

const Rows<Task>& Task::TasksOfGroup(int group) {
    return TasksByGroup().All(group);
}

const Task* Task::GetTaskByGroup(int group) {
    return Utils::PickAny(TasksOfGroup(group));
}
