#pragma once

#include "KyAreaAssociationId.h"
#include "KyGeoPosition.h"
#include "kymodelbase_export.h"

#include <QDomElement>
#include <QDomNode>
#include <QHash>
#include <QList>

// What a leading area keeps about its followers: the geographic position
// each association is linked to. Iteration (and the written XML) follows the
// hash order.
class KYMODELBASE_EXPORT KyAreaAssociationIdList
{
public:
    KyAreaAssociationIdList() = default;
    explicit KyAreaAssociationIdList(const QHash<KyAreaAssociationId, KyGeoPosition> &positions)
        : m_positions(positions)
    {
    }
    // The one member is a Qt container, which already shares implicitly.
    KyAreaAssociationIdList(const KyAreaAssociationIdList &other) = default;
    KyAreaAssociationIdList(KyAreaAssociationIdList &&other) noexcept = default;
    KyAreaAssociationIdList &operator=(const KyAreaAssociationIdList &other) = default;
    KyAreaAssociationIdList &operator=(KyAreaAssociationIdList &&other) noexcept = default;
    virtual ~KyAreaAssociationIdList();

    // Replaces an earlier position of the same id.
    void append(const KyAreaAssociationId &id, const KyGeoPosition &position);
    bool contains(const KyAreaAssociationId &id) const { return m_positions.contains(id); }
    QList<KyAreaAssociationId> linkIds() const { return m_positions.keys(); }
    // The invalid position for an unknown id.
    KyGeoPosition linkedGeoPosition(const KyAreaAssociationId &id) const;

    // Reads the "associations" child of the element; none gives the empty list.
    static KyAreaAssociationIdList createFromXml(const QDomElement &element);
    // An empty list writes nothing.
    void writeToXmlElement(QDomNode &node) const;

    bool operator==(const KyAreaAssociationIdList &other) const { return m_positions == other.m_positions; }
    bool operator!=(const KyAreaAssociationIdList &other) const { return m_positions != other.m_positions; }

private:
    QHash<KyAreaAssociationId, KyGeoPosition> m_positions;
};
