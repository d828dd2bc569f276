#include "KyPaperAndBinding.h"

namespace {
const KyPaperTypeEnum digitalPressPapers = KyPaperTypeEnum(KyPaperTypeDigitalStandard | KyPaperTypeDigitalGlossy
                                                           | KyPaperTypeDigitalPremiumMatt
                                                           | KyPaperTypeDigitalRecycled);
} // namespace

KyPaperAndBinding::KyPaperAndBinding(const KyPaperType &paperType, const KyPageBinding &binding)
    : m_paperType(paperType)
    , m_binding(binding)
{
}

KyPaperAndBinding::~KyPaperAndBinding() = default;

bool KyPaperAndBinding::operator==(const KyPaperAndBinding &other) const
{
    return m_paperType == other.m_paperType && m_binding == other.m_binding;
}

QString KyPaperAndBinding::describe() const
{
    const QString bindingName = m_binding.humanReadableName();
    if (bindingName.isEmpty())
        return m_paperType.humanReadableName();
    return QStringLiteral("%1 / %2").arg(m_paperType.humanReadableName(), bindingName);
}

bool KyPaperAndBinding::isIndigoLayFlat() const
{
    return m_paperType.matches(digitalPressPapers) && m_binding.matches(KyPageBindingLayFlat);
}
