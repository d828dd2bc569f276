#pragma once

// Priorities of background jobs: higher values run first. The manager takes
// them as int, so callers may pass either form.
enum KyBackgroundJobPriority : int {
    BACKGROUND_JOB_PRIORITY_LOW = 0,
    BACKGROUND_JOB_PRIORITY_NORMAL = 1,
    BACKGROUND_JOB_PRIORITY_HIGH = 2,
    BACKGROUND_JOB_PRIORITY_URGENT = 3,
    // Runs in the calling thread before schedule() returns.
    BACKGROUND_JOB_PRIORITY_IMMEDIATE = 4,
};
