#include "KyModelLoaderErrorSymptom.h"

#include "KyArticle.h"
#include "KyPageCountOrganization.h"

#include <QRegularExpression>

#include <algorithm>

namespace {
// Pads every number to ten digits so that plain string comparison orders
// numbers of up to ten digits by value; longer ones keep their last ten.
QString numberAwareKey(QString text)
{
    static const QRegularExpression digitRun(QStringLiteral("([0-9]+)"));
    static const QRegularExpression overlongRun(QStringLiteral("[0-9]*([0-9]{10})"));
    text.replace(digitRun, QStringLiteral("000000000\\1"));
    text.replace(overlongRun, QStringLiteral("\\1"));
    return text;
}
} // namespace

KyModelLoaderErrorSymptom::KyModelLoaderErrorSymptom(const KyModelLoaderErrorSymptomType &type, const QString &page,
                                                     const QString &detail)
    : m_type(type)
{
    if (!page.isEmpty())
        m_affectedPages.insert(page);
    if (!detail.isEmpty())
        m_details.insert(detail);
}

KyModelLoaderErrorSymptom::~KyModelLoaderErrorSymptom() = default;

KyModelLoaderErrorSymptom &KyModelLoaderErrorSymptom::operator+=(const KyModelLoaderErrorSymptom &other)
{
    m_type = other.m_type;
    m_affectedPages.unite(other.m_affectedPages);
    m_details.unite(other.m_details);
    return *this;
}

QString KyModelLoaderErrorSymptom::describe(const KyArticle &article) const
{
    QString text = m_type.describeSymptom() + QStringLiteral("<br>");
    if (article.pageCountOrganization().maxPages() > 1 && !m_affectedPages.isEmpty())
        text += toHtmlList(m_affectedPages) + QStringLiteral("<br>");
    text += m_type.describeSolution() + QStringLiteral("<br>");
    if (!m_details.isEmpty())
        text += toHtmlList(m_details) + QStringLiteral("<br>");
    return QStringLiteral("<p>%1</p>").arg(text);
}

QString KyModelLoaderErrorSymptom::toHtmlList(QStringList texts)
{
    QVector<QPair<QString, QString>> keyed;
    keyed.reserve(texts.size());
    for (const QString &text : qAsConst(texts))
        keyed.append(qMakePair(numberAwareKey(text), text));
    std::sort(keyed.begin(), keyed.end(),
              [](const QPair<QString, QString> &a, const QPair<QString, QString> &b) { return a.first < b.first; });
    // Page descriptions and item names come from the project file; escaped,
    // a name like "<b>" stays a name instead of becoming markup.
    texts.clear();
    for (const auto &entry : qAsConst(keyed))
        texts.append(entry.second.toHtmlEscaped());
    return QStringLiteral("<ul><li>%1</li></ul>").arg(texts.join(QStringLiteral("</li><li>")));
}

QString KyModelLoaderErrorSymptom::toHtmlList(const QSet<QString> &texts)
{
    return toHtmlList(texts.values());
}
