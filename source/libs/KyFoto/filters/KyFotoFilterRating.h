#pragma once

#include "KyFotoFilterAbstract.h"

// Photos rated at least the minimum. The Adobe rating decides when it is
// set; a photo without one is judged by the suite's own rating.
class KYFOTO_EXPORT KyFotoFilterRating : public KyFotoFilterAbstract
{
public:
    explicit KyFotoFilterRating(int minRating);

    // Reads a missing rating from the file in the calling thread.
    bool isFotoValid(const KyFoto &foto) const override;
    KyFotoFilterAbstract *clone() const override;
    int minRating() const override;

private:
    int m_minRating;
};
