#pragma once

#include "KyDesignElementIDSet.h"
#include "KyDesignProperties.h"
#include "KyJigType.h"
#include "kymodelbase_export.h"

#include <QDomElement>
#include <QList>
#include <QMultiHash>
#include <QString>

// The design elements used by a page, an area or a project, in insertion order.
class KYMODELBASE_EXPORT KyDesignPropertiesList : public QList<KyDesignProperties>
{
public:
    using QList<KyDesignProperties>::QList;

    // Empty values are dropped.
    void addDesignProperties(const KyDesignProperties &properties);

    // Entries joined with ";"; an entry without text still leaves its place.
    QString buildOrderTxt() const;
    // All entries go into one "properties" child of the element, reused when
    // it is already there.
    void buildOSRPXML(QDomElement &element) const;

    // The ids of every entry whose kind shares a bit with the given kind.
    KyDesignElementIDSet elementIDs(const KyJigType &kind) const;
    bool containsType(const KyJigType &kind) const;
    // values(kind) lists a kind's entries in list order.
    QMultiHash<KyJigType, KyDesignProperties> designStylePropertiesMap() const;
};
