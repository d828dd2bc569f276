#pragma once

#include "KyDorvaBackgroundColorSuggestions.h"
#include "KySingleton.h"
#include "kycore_export.h"

// The one way into the image-analysis library: its service objects are made
// here once and handed out as shared handles.
class KYCORE_EXPORT KyDorvaAccess : public KySingleton<KyDorvaAccess>
{
    friend class KySingleton<KyDorvaAccess>;

public:
    // Every call returns a handle on the same engine.
    KyDorvaBackgroundColorSuggestions backgroundColorSuggestions() const;

protected:
    KyDorvaAccess();

private:
    KyDorvaBackgroundColorSuggestions m_backgroundColorSuggestions;
};
