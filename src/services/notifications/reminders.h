#pragma once

// Schedules what would call the player back if they left now: hatching eggs, the next refill, the fixed reminders,
// the new daily tasks and free slots. A reminder for which the data has no row is left out.
void ScheduleReminders();
