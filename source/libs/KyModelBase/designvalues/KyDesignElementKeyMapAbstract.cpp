#include "KyDesignElementKeyMapAbstract.h"

QString KyDesignElementKeyMapAbstract::value(const KyJigType &kind, KyDesignPropertyKey key) const
{
    return m_keywords.value(qMakePair(int(kind.value()), int(key)));
}

void KyDesignElementKeyMapAbstract::insert(KyJigTypeEnum kind, KyDesignPropertyKey key, const QString &keyword)
{
    m_keywords.insert(qMakePair(int(kind), int(key)), keyword);
}
