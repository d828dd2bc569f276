#pragma once

#include "KyPageBinding.h"
#include "KyPaperType.h"
#include "kyproductproperties_export.h"

#include <QString>

// The paper of a book together with its binding.
class KYPRODUCTPROPERTIES_EXPORT KyPaperAndBinding
{
public:
    KyPaperAndBinding() = default;
    KyPaperAndBinding(const KyPaperType &paperType, const KyPageBinding &binding);
    KyPaperAndBinding(const KyPaperAndBinding &) = default;
    KyPaperAndBinding(KyPaperAndBinding &&) = default;
    KyPaperAndBinding &operator=(const KyPaperAndBinding &) = default;
    KyPaperAndBinding &operator=(KyPaperAndBinding &&) = default;
    virtual ~KyPaperAndBinding();

    KyPaperType paperType() const { return m_paperType; }
    KyPageBinding binding() const { return m_binding; }

    bool operator==(const KyPaperAndBinding &other) const;
    bool operator!=(const KyPaperAndBinding &other) const { return !operator==(other); }

    // "<paper> / <binding>", or the paper alone for a binding without a name.
    QString describe() const;
    // Lay-flat binding on one of the digital-press papers.
    bool isIndigoLayFlat() const;

private:
    KyPaperType m_paperType;
    KyPageBinding m_binding;
};
