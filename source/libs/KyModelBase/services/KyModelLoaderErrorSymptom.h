#pragma once

#include "KyModelLoaderErrorSymptomType.h"
#include "kymodelbase_export.h"

#include <QSet>
#include <QString>
#include <QStringList>

class KyArticle;

// All records of one kind of load trouble: the pages it touched and the
// items (fonts, cliparts, templates...) that were missing, each kept once.
class KYMODELBASE_EXPORT KyModelLoaderErrorSymptom
{
public:
    KyModelLoaderErrorSymptom() = default;
    // An empty page or detail is not recorded.
    KyModelLoaderErrorSymptom(const KyModelLoaderErrorSymptomType &type, const QString &page, const QString &detail);
    KyModelLoaderErrorSymptom(const KyModelLoaderErrorSymptom &) = default;
    KyModelLoaderErrorSymptom(KyModelLoaderErrorSymptom &&) noexcept = default;
    KyModelLoaderErrorSymptom &operator=(const KyModelLoaderErrorSymptom &) = default;
    KyModelLoaderErrorSymptom &operator=(KyModelLoaderErrorSymptom &&) noexcept = default;
    virtual ~KyModelLoaderErrorSymptom();

    // Takes over the other's type and adds its pages and details.
    KyModelLoaderErrorSymptom &operator+=(const KyModelLoaderErrorSymptom &other);

    KyModelLoaderErrorSymptomType type() const { return m_type; }
    QSet<QString> affectedPages() const { return m_affectedPages; }
    QSet<QString> detail() const { return m_details; }
    bool isValid() const { return m_type.isValid(); }

    // The symptom's HTML paragraph. The page list is left out for products
    // of a single page, where naming the page tells nothing.
    QString describe(const KyArticle &article) const;

    // "<ul><li>..</li></ul>" of the texts, HTML-escaped, in number-aware
    // order (page 9 before page 10).
    static QString toHtmlList(QStringList texts);
    static QString toHtmlList(const QSet<QString> &texts);

private:
    KyModelLoaderErrorSymptomType m_type;
    QSet<QString> m_affectedPages;
    QSet<QString> m_details;
};
