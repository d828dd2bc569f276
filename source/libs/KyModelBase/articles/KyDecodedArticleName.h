#pragma once

#include "kymodelbase_export.h"

#include <QString>

// The parts of an order-text name that tell an article family apart:
// "FB24HC2" is genus "FB", kind "24", composition "HC" and two pieces;
// "30x20PO" is genus "PO" of the format "30x20". A name of neither form
// decodes to empty parts.
class KYMODELBASE_EXPORT KyDecodedArticleName
{
public:
    explicit KyDecodedArticleName(const QString &name = QString());
    KyDecodedArticleName(const KyDecodedArticleName &other);
    KyDecodedArticleName(KyDecodedArticleName &&other) noexcept;
    KyDecodedArticleName &operator=(const KyDecodedArticleName &other);
    KyDecodedArticleName &operator=(KyDecodedArticleName &&other) noexcept;
    virtual ~KyDecodedArticleName();

    QString genus() const { return m_genus; }
    QString kind() const { return m_kind; }
    QString composition() const { return m_composition; }
    int pieceCount() const { return m_pieceCount; }

    // The piece count is left out: one article family in several quantities.
    bool sameGenusKindAndComposition(const KyDecodedArticleName &other) const;

private:
    QString m_genus;
    QString m_kind;
    QString m_composition;
    int m_pieceCount = 0;
};
