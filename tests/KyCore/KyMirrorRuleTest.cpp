#include "KyMirrorRule.h"

#include <gtest/gtest.h>

#include <QDomDocument>

TEST(KyMirrorRule, combiningUndoesARepeatedMirroring)
{
    const KyMirrorRule vertical(KyMirrorRuleVertical);
    const KyMirrorRule both(KyMirrorRuleEnum(KyMirrorRuleVertical | KyMirrorRuleHorizontal));
    EXPECT_TRUE(KyMirrorRule::combine(vertical, vertical).isNull());
    EXPECT_TRUE(KyMirrorRule::combine(both, vertical) == KyMirrorRuleHorizontal);
    EXPECT_TRUE(KyMirrorRule::combine(KyMirrorRule(), KyMirrorRuleReverseRotation) == KyMirrorRuleReverseRotation);
}

TEST(KyMirrorRule, xmlRoundTripAndMissingAttribute)
{
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("ClipartConfiguration"));
    const KyMirrorRule rules[] = {
        KyMirrorRule(KyMirrorRuleEnum(KyMirrorRuleVertical | KyMirrorRuleHorizontal | KyMirrorRuleReverseRotation)),
        KyMirrorRule(KyMirrorRuleSwapSize),
        KyMirrorRule(KyMirrorRuleEnum(KyMirrorRuleVerticalPositionOnly | KyMirrorRuleHorizontalPositionOnly)),
    };
    for (const KyMirrorRule &rule : rules) {
        SCOPED_TRACE(qPrintable(rule.encodeCSV()));
        rule.toXml(element, QStringLiteral("mirror"));
        EXPECT_TRUE(element.hasAttribute(QStringLiteral("mirror")));
        EXPECT_TRUE(KyMirrorRule::fromXml(element, QStringLiteral("mirror")) == rule);
    }
    // None writes nothing and reads back from the missing attribute.
    KyMirrorRule().toXml(element, QStringLiteral("mirror"));
    EXPECT_FALSE(element.hasAttribute(QStringLiteral("mirror")));
    EXPECT_TRUE(KyMirrorRule::fromXml(element, QStringLiteral("mirror")).isNull());
}
