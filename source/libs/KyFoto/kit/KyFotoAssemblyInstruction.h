#pragma once

#include "kyfoto_export.h"

#include <QColor>
#include <QRect>
#include <QString>

class KyDrawable;
class KyFoto;

// The rule that turns a source photo into the picture of a photo that is not
// a file of its own: a strip of video frames, a photo with an effect.
class KYFOTO_EXPORT KyFotoAssemblyInstruction
{
public:
    KyFotoAssemblyInstruction() = default;
    KyFotoAssemblyInstruction(const KyFotoAssemblyInstruction &) = default;
    KyFotoAssemblyInstruction &operator=(const KyFotoAssemblyInstruction &) = default;
    virtual ~KyFotoAssemblyInstruction();

    virtual bool isNeutralToBitmap() const = 0;
    virtual bool isNeutralToMetaData() const = 0;
    virtual bool isNeutral() const;
    // The caller owns the result.
    virtual KyFotoAssemblyInstruction *clone() const = 0;
    virtual KyDrawable assemble(const KyFoto &source) const = 0;
    virtual QRect targetRect(const QRect &rect) const = 0;
    virtual QString refAreaID() const;
    virtual QColor stripColor() const;
};
