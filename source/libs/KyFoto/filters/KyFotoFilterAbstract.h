#pragma once

#include "KyFotoFilterType.h"
#include "kyfoto_export.h"

#include <QString>

class KyFoto;

// Decides, photo by photo, whether a photo is shown. The settings queries
// give neutral values unless a kind overrides them, so that filters of any
// kinds compare by the same five values.
class KYFOTO_EXPORT KyFotoFilterAbstract
{
public:
    explicit KyFotoFilterAbstract(KyFotoFilterType type);
    KyFotoFilterAbstract(const KyFotoFilterAbstract &other) = default;
    KyFotoFilterAbstract &operator=(const KyFotoFilterAbstract &other) = default;
    virtual ~KyFotoFilterAbstract();

    virtual bool isFotoValid(const KyFoto &foto) const = 0;
    // The caller owns the copy.
    virtual KyFotoFilterAbstract *clone() const = 0;
    virtual int minRating() const;
    virtual bool usedFotos() const;
    virtual QString fileNamePattern() const;
    virtual QString cameraPattern() const;

    KyFotoFilterType type() const { return m_type; }

    bool operator==(const KyFotoFilterAbstract &other) const;
    bool operator!=(const KyFotoFilterAbstract &other) const { return !operator==(other); }

private:
    KyFotoFilterType m_type;
};
