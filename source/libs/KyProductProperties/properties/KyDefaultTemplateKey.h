#pragma once

#include "KyDefaultTemplateType.h"
#include "KyPageContext.h"
#include "kyproductproperties_export.h"

// What a default template is looked up by. Page contexts compare by exact
// value: a combined page type only finds entries made for that combination.
class KYPRODUCTPROPERTIES_EXPORT KyDefaultTemplateKey
{
public:
    // Page number -1 stands for every page.
    static constexpr int everyPage = -1;

    KyDefaultTemplateKey(const KyPageContext &context, KyDefaultTemplateType type, int pageNumber);
    KyDefaultTemplateKey(const KyDefaultTemplateKey &) = default;
    KyDefaultTemplateKey(KyDefaultTemplateKey &&) noexcept = default;
    KyDefaultTemplateKey &operator=(const KyDefaultTemplateKey &) = default;
    KyDefaultTemplateKey &operator=(KyDefaultTemplateKey &&) noexcept = default;
    virtual ~KyDefaultTemplateKey();

    KyPageContext pageContext() const { return m_context; }
    KyPageType pageType() const { return m_context.pageType(); }
    KyPageAlignment pageAlignment() const { return m_context.alignment(); }
    KyDefaultTemplateType defaultTemplateType() const { return m_type; }
    int pageNumber() const { return m_pageNumber; }

    bool operator==(const KyDefaultTemplateKey &other) const;

private:
    KyPageContext m_context;
    KyDefaultTemplateType m_type;
    int m_pageNumber;
};

// The page number takes part in equality only; keys of one context and kind
// share a bucket.
KYPRODUCTPROPERTIES_EXPORT uint qHash(const KyDefaultTemplateKey &key, uint seed = 0) noexcept;
