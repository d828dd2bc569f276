#pragma once

#include "kymodelbase_export.h"

// One misspelt word of a checked text: where it starts and how many
// characters it covers, soft hyphens included.
class KYMODELBASE_EXPORT KySpellCheckerPosition
{
public:
    KySpellCheckerPosition() = default;
    KySpellCheckerPosition(int start, int length);
    KySpellCheckerPosition(const KySpellCheckerPosition &other) = default;
    KySpellCheckerPosition(KySpellCheckerPosition &&other) = default;
    KySpellCheckerPosition &operator=(const KySpellCheckerPosition &other) = default;
    KySpellCheckerPosition &operator=(KySpellCheckerPosition &&other) = default;
    virtual ~KySpellCheckerPosition();

    bool operator==(const KySpellCheckerPosition &other) const;
    bool operator!=(const KySpellCheckerPosition &other) const;

    int start() const;
    int length() const;
    // Both ends count: a cursor standing just behind the word is still on it.
    bool contains(int index) const;
    bool isValid() const;

private:
    int m_start = -1;
    int m_length = 0;
};
