#pragma once

#include "foundation/data/base_dao.h"

// A daily task.
struct Task : BaseDAO {
    std::string id;
    std::string taskType;
    int taskAmount = 0;
    std::string rewardId;
    int taskGroup = 0;  // One task of each group is drawn a day.
    int rewardAmount = 0;
    ENGINE_FIELDS(id, taskType, taskAmount, rewardId, taskGroup, rewardAmount)

    static void Prefetch();
    static const RowIndex<Task, int>& TasksPerGroup();  // By group.
    static const Rows<Task>& TasksOfGroup(int group);
    // Any task of the group, with equal chance.
    static const Task* GetTaskByGroup(int group);
};

// How a type of task is shown. Both texts have a slot for the amount.
struct TaskTypeConfig : BaseDAO {
    std::string taskType;
    std::string title;
    std::string description;
    std::string icon;
    ENGINE_FIELDS(taskType, title, description, icon)
};
