#include "KyFotoFilterFilename.h"

#include "KyFoto.h"

KyFotoFilterFilename::KyFotoFilterFilename(const QString &pattern)
    : KyFotoFilterFilename(pattern, FOTO_FILTER_TYPE_FILENAME)
{
}

KyFotoFilterFilename::KyFotoFilterFilename(const QString &pattern, KyFotoFilterType type)
    : KyFotoFilterAbstract(type)
    , m_expression(pattern, QRegularExpression::CaseInsensitiveOption)
{
}

bool KyFotoFilterFilename::isFotoValid(const KyFoto &foto) const
{
    // An expression the user typed half-way (say an open bracket) matches
    // nothing; so does one that exceeds the matcher's limits.
    return m_expression.match(foto.description()).hasMatch();
}

KyFotoFilterAbstract *KyFotoFilterFilename::clone() const
{
    return new KyFotoFilterFilename(*this);
}

QString KyFotoFilterFilename::fileNamePattern() const
{
    return m_expression.pattern();
}
