#pragma once

#include "kycore_export.h"

// Holds the process-wide settings lock for its lifetime. Readers share it,
// a writer holds it alone. A thread that already holds it may take it again
// in any mode (a settings class that loads and then saves under one lock
// needs that); the inner lock then only joins the outer one. An inner write
// inside an outer read cannot become exclusive and is warned about.
class KYCORE_EXPORT KySettingsLock
{
public:
    enum Mode { Read, Write };

    explicit KySettingsLock(Mode mode = Write);
    ~KySettingsLock();

    KySettingsLock(const KySettingsLock &) = delete;
    KySettingsLock &operator=(const KySettingsLock &) = delete;
};
