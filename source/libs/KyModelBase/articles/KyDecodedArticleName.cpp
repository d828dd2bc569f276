#include "KyDecodedArticleName.h"

#include "KyRegularExpression.h"

KyDecodedArticleName::KyDecodedArticleName(const QString &name)
{
    // Not anchored: the family code may follow a prefix of the name.
    static const KyRegularExpression lettersAndDigits(QStringLiteral("([A-Z]+)(\\d+)(([A-Z]+)(\\d+)?)?"));
    static const KyRegularExpression formatAndLetters(QStringLiteral("(\\d+x\\d+)([A-Z]+)"));

    const QRegularExpressionMatch match = lettersAndDigits.match(name);
    if (match.hasMatch()) {
        m_genus = match.captured(1);
        m_kind = match.captured(2);
        m_composition = match.captured(4);
        m_pieceCount = match.captured(5).toInt();
        return;
    }
    const QRegularExpressionMatch format = formatAndLetters.match(name);
    if (format.hasMatch()) {
        m_genus = format.captured(2);
        m_kind = format.captured(1);
    }
}

KyDecodedArticleName::KyDecodedArticleName(const KyDecodedArticleName &other) = default;
KyDecodedArticleName::KyDecodedArticleName(KyDecodedArticleName &&other) noexcept = default;
KyDecodedArticleName &KyDecodedArticleName::operator=(const KyDecodedArticleName &other) = default;
KyDecodedArticleName &KyDecodedArticleName::operator=(KyDecodedArticleName &&other) noexcept = default;
KyDecodedArticleName::~KyDecodedArticleName() = default;

bool KyDecodedArticleName::sameGenusKindAndComposition(const KyDecodedArticleName &other) const
{
    return m_genus == other.m_genus && m_kind == other.m_kind && m_composition == other.m_composition;
}
