#pragma once

#include "KyDesignElementID.h"
#include "kymodel_export.h"

// The design style a page was laid out with, named by its catalogue id.
class KYMODEL_EXPORT KyUsedDesignStyle
{
public:
    // No style.
    KyUsedDesignStyle() = default;
    explicit KyUsedDesignStyle(const KyDesignElementID &designElementId);

    KyDesignElementID designElementId() const { return m_designElementId; }

    bool operator==(const KyUsedDesignStyle &other) const { return m_designElementId == other.m_designElementId; }
    bool operator!=(const KyUsedDesignStyle &other) const { return !operator==(other); }

private:
    KyDesignElementID m_designElementId;
};
