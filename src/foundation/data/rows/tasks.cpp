/*
 * Indexes the daily tasks by group and picks one at random within a group, so asking once for each
 * group gives tasks of different groups.
 */
#include "foundation/data/rows/tasks.h"

#include "foundation/data/row_cache.h"
#include "foundation/utils/utils.h"

const RowIndex<Task, int>& Task::TasksPerGroup() {
    return IndexBy<&Task::taskGroup>(DAO::Data().Tasks.Task);
}

void Task::Prefetch() {
    TasksPerGroup();
}

const Rows<Task>& Task::TasksOfGroup(int group) {
    return TasksPerGroup().All(group);
}

const Task* Task::GetTaskByGroup(int group) {
    return Utils::PickAny(TasksOfGroup(group));
}
