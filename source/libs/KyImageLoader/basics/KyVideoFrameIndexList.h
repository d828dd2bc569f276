#pragma once

#include "KyVideoFrameIndex.h"
#include "kyimageloader_export.h"

#include <QList>
#include <QString>

#include <initializer_list>

class QDomElement;

// Frame numbers in a given order, duplicates allowed; stored as the
// comma-separated attribute "frameNumbers".
class KYIMAGELOADER_EXPORT KyVideoFrameIndexList : public QList<KyVideoFrameIndex>
{
public:
    KyVideoFrameIndexList() = default;
    KyVideoFrameIndexList(const KyVideoFrameIndexList &) = default;
    KyVideoFrameIndexList(KyVideoFrameIndexList &&) noexcept = default;
    KyVideoFrameIndexList(const KyVideoFrameIndex &index);
    KyVideoFrameIndexList(std::initializer_list<KyVideoFrameIndex> indices);
    KyVideoFrameIndexList &operator=(const KyVideoFrameIndexList &) = default;
    KyVideoFrameIndexList &operator=(KyVideoFrameIndexList &&) noexcept = default;
    virtual ~KyVideoFrameIndexList();

    // "3,7"; the empty list gives the empty text.
    QString toCsv() const;
    // Empty parts and parts that are no number are skipped; negative numbers
    // name no frame.
    static KyVideoFrameIndexList fromCsv(const QString &text);

    void encode(QDomElement &element) const;
    static KyVideoFrameIndexList decode(const QDomElement &element);

    // Depends on the order of the frames.
    unsigned int hash() const;
};
