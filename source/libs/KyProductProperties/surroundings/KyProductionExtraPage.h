#pragma once

#include "kyproductproperties_export.h"

#include <QDomElement>
#include <QString>

// A PDF that production adds to a product: the file, its template type and
// the layer it goes to.
class KYPRODUCTPROPERTIES_EXPORT KyProductionExtraPage
{
public:
    KyProductionExtraPage() = default;
    // The "pdf" element; a null element gives the default content.
    explicit KyProductionExtraPage(const QDomElement &element);
    KyProductionExtraPage(const KyProductionExtraPage &) = default;
    KyProductionExtraPage(KyProductionExtraPage &&) noexcept = default;
    KyProductionExtraPage &operator=(const KyProductionExtraPage &) = default;
    KyProductionExtraPage &operator=(KyProductionExtraPage &&) noexcept = default;
    virtual ~KyProductionExtraPage();

    QString filename() const { return m_filename; }
    QString templateType() const { return m_templateType; }
    int targetLayer() const { return m_targetLayer; }

    // File and template type; the layer does not take part.
    bool operator==(const KyProductionExtraPage &other) const;
    bool operator!=(const KyProductionExtraPage &other) const { return !operator==(other); }

private:
    QString m_filename;
    QString m_templateType;
    int m_targetLayer = 0;
};
