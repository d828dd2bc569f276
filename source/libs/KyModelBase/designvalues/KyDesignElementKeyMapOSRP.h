#pragma once

#include "KyDesignElementKeyMapAbstract.h"
#include "kymodelbase_export.h"

class KYMODELBASE_EXPORT KyDesignElementKeyMapOSRP : public KyDesignElementKeyMapAbstract
{
public:
    KyDesignElementKeyMapOSRP();
};
