#pragma once

#include "KySingleton.h"
#include "kyxml_export.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <Qt>

// Text-alignment keywords of the XML formats ("AlignLeft,AlignTop") and the
// Qt alignment flags they stand for. Matching ignores letter case.
class KYXML_EXPORT KyXMLKeywords : public KySingleton<KyXMLKeywords>
{
    friend class KySingleton<KyXMLKeywords>;

public:
    // The flags of all comma-separated keywords or-ed together; every part
    // that is no keyword, the empty text included, adds left alignment.
    Qt::Alignment alignment(const QString &text) const;
    // One keyword per single flag set, joined by ","; flags without a
    // keyword of their own (baseline) are dropped, masks never written.
    QString alignmentString(Qt::Alignment alignment) const;

protected:
    KyXMLKeywords();

private:
    void insert(const QString &keyword, int value);

    QHash<QString, int> m_alignments;
    // In registration order, so that writing picks the first keyword of a value.
    QList<QPair<QString, int>> m_rows;
    int m_fallback = Qt::AlignLeft;
};
