#pragma once

#include "KyPageType.h"
#include "kymodel_export.h"

#include <QObject>
#include <QSize>

class KyScene;

// One page of a spread. Positions of areas are given in its coordinates,
// whose origin is the top-left corner of its usable area.
class KYMODEL_EXPORT KyPage : public QObject
{
    Q_OBJECT

public:
    KyPage(const KyPageType &type, const QSize &usableSize, QObject *parent = nullptr);
    ~KyPage() override;

    KyPageType type() const { return m_type; }
    // Shares a bit with the given set of types.
    bool isType(const KyPageType &types) const { return m_type.matches(types); }
    // In model units, tenths of a millimetre.
    QSize usableSize() const { return m_usableSize; }

    // Null while the page belongs to no spread.
    KyScene *scene() const { return m_scene; }
    void setScene(KyScene *scene) { m_scene = scene; }

private:
    KyPageType m_type;
    QSize m_usableSize;
    KyScene *m_scene = nullptr;
};
