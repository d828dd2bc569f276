#pragma once

#include "KyFotoFilterAbstract.h"

// Photos whose camera make or model contains one of the pattern's
// comma-separated parts, in any case. An empty pattern, or an empty part,
// lets every photo through.
class KYFOTO_EXPORT KyFotoFilterCamera : public KyFotoFilterAbstract
{
public:
    KyFotoFilterCamera();
    explicit KyFotoFilterCamera(const QString &pattern);

    // Reads missing metadata from the file in the calling thread.
    bool isFotoValid(const KyFoto &foto) const override;
    KyFotoFilterAbstract *clone() const override;
    QString cameraPattern() const override;

    void setPattern(const QString &pattern);

private:
    QString m_pattern;
};
