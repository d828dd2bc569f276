#include "KyPageBinding.h"

#include <gtest/gtest.h>

#include <QDomDocument>

TEST(KyPageBindingTest, OnlyTheThreeBookBindingsHaveNames)
{
    const struct {
        KyPageBindingEnum value;
        const char *name;
    } cases[] = {
        {KyPageBindingGlue, "klassische Buchbindung"},
        {KyPageBindingLayFlat, "Lay-Flat-Bindung"},
        {KyPageBindingStapled, "Rückstichbindung"},
        {KyPageBindingUnknown, ""},
        {KyPageBindingSpiral, ""},
        {KyPageBindingEnum(KyPageBindingGlue | KyPageBindingLayFlat), ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(KyPageBinding(c.value).humanReadableName(), QString::fromUtf8(c.name));
    }
}

TEST(KyPageBindingTest, TemplatesOnlyLearnOfOtherBindings)
{
    const struct {
        KyPageBindingEnum value;
        QStringList written;
    } cases[] = {
        {KyPageBindingSpiral, {"spiral"}},
        {KyPageBindingGlue, {}},
        {KyPageBindingLayFlat, {}},
        {KyPageBindingStapled, {}},
        {KyPageBindingEnum(KyPageBindingStapled | KyPageBindingSpiral), {}},
        {KyPageBindingUnknown, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        QDomDocument document;
        QDomElement element = document.createElement(QStringLiteral("template"));
        document.appendChild(element);
        KyPageBinding(c.value).toTemplates2Format(element);
        QStringList written;
        for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
            EXPECT_EQ(child.nodeName(), "pageBinding");
            written << child.toElement().text();
        }
        EXPECT_EQ(written, c.written);
    }
}
