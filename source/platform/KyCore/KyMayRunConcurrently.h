#pragma once

#include "kycore_export.h"

// Whether parallel work (track rendering, font registration) may go to Qt's
// global thread pool: always from the application's main thread; from any
// other thread only while the pool has fewer than three times as many active
// threads as the machine has cores, so that work started from pool threads
// cannot pile up without end. Work that may not run concurrently runs item by
// item in the calling thread.
KYCORE_EXPORT bool kyMayRunConcurrently();
