#include "KyRegularExpression.h"

#include <QDebug>

KyRegularExpression::KyRegularExpression(const QString &pattern, QRegularExpression::PatternOptions options)
    : m_expression(pattern, options)
{
    if (!m_expression.isValid())
        qWarning() << "invalid regular expression" << pattern << ":" << m_expression.errorString() << "at offset"
                   << m_expression.patternErrorOffset();
}

QRegularExpressionMatch KyRegularExpression::match(const QString &text, int offset) const
{
    // Qt would warn on every call; the constructor has already reported it.
    if (!isValid())
        return QRegularExpressionMatch();
    return m_expression.match(text, offset);
}

QRegularExpressionMatchIterator KyRegularExpression::globalMatch(const QString &text, int offset) const
{
    if (!isValid())
        return QRegularExpressionMatchIterator();
    return m_expression.globalMatch(text, offset);
}

void KyRegularExpression::removeFrom(QString &text) const
{
    if (isValid())
        text.remove(m_expression);
}
