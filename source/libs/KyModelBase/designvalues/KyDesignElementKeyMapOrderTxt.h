#pragma once

#include "KyDesignElementKeyMapAbstract.h"
#include "kymodelbase_export.h"

class KYMODELBASE_EXPORT KyDesignElementKeyMapOrderTxt : public KyDesignElementKeyMapAbstract
{
public:
    KyDesignElementKeyMapOrderTxt();
};
