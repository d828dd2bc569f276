#pragma once

#include "KyFotoFilterAbstract.h"

#include <QRegularExpression>

// Photos whose file name the regular expression matches anywhere, in any
// case. The pattern is an expression, not a wildcard: "IMG_" matches every
// name holding it, and an empty pattern every name.
class KYFOTO_EXPORT KyFotoFilterFilename : public KyFotoFilterAbstract
{
public:
    explicit KyFotoFilterFilename(const QString &pattern);

    bool isFotoValid(const KyFoto &foto) const override;
    // A copy keeps the type, so a clone of a search-field filter stays one.
    KyFotoFilterAbstract *clone() const override;
    QString fileNamePattern() const override;

protected:
    KyFotoFilterFilename(const QString &pattern, KyFotoFilterType type);

private:
    QRegularExpression m_expression;
};
