#pragma once

#include "kycore_export.h"

#include <QRegularExpression>
#include <QRegularExpressionMatch>
#include <QRegularExpressionMatchIterator>
#include <QString>

// A compiled pattern with Qt's syntax and semantics, meant to be built once
// (often as a function-local static) and used from any thread.
//
// match() hands the result back instead of keeping it, so one object can be
// shared between threads; an invalid pattern is reported once and never
// matches.
class KYCORE_EXPORT KyRegularExpression
{
public:
    KyRegularExpression() = default;
    explicit KyRegularExpression(const QString &pattern,
                                 QRegularExpression::PatternOptions options = QRegularExpression::NoPatternOption);

    bool isValid() const { return m_expression.isValid(); }
    QString pattern() const { return m_expression.pattern(); }
    QString errorString() const { return m_expression.errorString(); }

    // The first match from the offset; hasMatch() is false for an invalid pattern.
    QRegularExpressionMatch match(const QString &text, int offset = 0) const;
    QRegularExpressionMatchIterator globalMatch(const QString &text, int offset = 0) const;

    // Removes every match from the text in place.
    void removeFrom(QString &text) const;

private:
    QRegularExpression m_expression;
};
