#include "KyModelStatistic.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

// Opens the clock-dependent operations so that pauses need no waiting.
class ClockedStatistic : public KyModelStatistic
{
public:
    using KyModelStatistic::KyModelStatistic;
    using KyModelStatistic::recordSomethingHappened;
    using KyModelStatistic::toProperties;
    using KyModelStatistic::toXML;
};

QDomElement projectRoot(QDomDocument &document, const QString &statisticsXml = QString())
{
    EXPECT_TRUE(document.setContent(QStringLiteral("<fotobook>%1</fotobook>").arg(statisticsXml)));
    return document.documentElement();
}

TEST(KyModelStatisticTest, SavingANewProjectAndLoadingItStartsTheSecondSession)
{
    KyModelStatistic fresh;
    fresh.recordFotosAdded(4);
    QDomDocument document;
    QDomElement root = projectRoot(document);
    fresh.toXML(&root);

    const QDomElement written = root.firstChildElement(QStringLiteral("statistics"));
    ASSERT_FALSE(written.isNull());
    EXPECT_EQ(written.attribute(QStringLiteral("sessionsUsed")), QStringLiteral("1"));
    EXPECT_EQ(written.attribute(QStringLiteral("assistantUsed")), QStringLiteral("0"));
    EXPECT_EQ(written.attribute(QStringLiteral("fotosAdded")), QStringLiteral("4"));
    EXPECT_EQ(written.attribute(QStringLiteral("countPauses")), QStringLiteral("0"));
    const int net = written.attribute(QStringLiteral("elapsedTimeNet")).toInt();
    EXPECT_GE(net, 0);
    EXPECT_LE(net, 5);

    const KyModelStatistic loaded(root);
    EXPECT_EQ(loaded.countSessions(), 2);
    EXPECT_EQ(loaded.fotosAdded(), 4);
    // The file keeps whole seconds.
    EXPECT_EQ(loaded.projectStart().toSecsSinceEpoch(), fresh.projectStart().toSecsSinceEpoch());
}

TEST(KyModelStatisticTest, ReadsEveryCounterAndAddsTheSessionJustBegun)
{
    QDomDocument document;
    const QDomElement root = projectRoot(document, QStringLiteral(
        "<statistics assistantUsed='3' elapsedTimeNet='1000' elapsedTimeGross='2024-05-01T10:15:00'"
        " sessionsUsed='7' fotosAdded='12' fotosRemoved='2' countPauses='4' pauseTime='300'/>"));
    const ClockedStatistic loaded(root);
    EXPECT_EQ(loaded.countAssistantStarts(), 3);
    EXPECT_EQ(loaded.countSessions(), 8);
    EXPECT_EQ(loaded.fotosAdded(), 12);
    EXPECT_EQ(loaded.fotosRemoved(), 2);
    EXPECT_EQ(loaded.countPauses(), 4);
    EXPECT_EQ(loaded.pauseTime(), 300);

    const QDateTime start = QDateTime::fromString(QStringLiteral("2024-05-01T10:15:00"), Qt::ISODate);
    EXPECT_EQ(loaded.projectStart(), start);
    // An hour into this session: the stored time plus the hour, less the pauses.
    const QDateTime now = QDateTime::currentDateTime().addSecs(3600);
    const QMap<QString, QString> properties = loaded.toProperties(now);
    EXPECT_EQ(properties.value(QStringLiteral("elapsedTimeNet")), QStringLiteral("4300"));
    EXPECT_EQ(properties.value(QStringLiteral("elapsedTimeGross")), QString::number(start.secsTo(now)));
    EXPECT_EQ(properties.value(QStringLiteral("sessionsUsed")), QStringLiteral("8"));
    EXPECT_EQ(properties.value(QStringLiteral("pauseTime")), QStringLiteral("300"));
    EXPECT_EQ(properties.size(), 8);
}

TEST(KyModelStatisticTest, WritesBackWhatItReadPlusThisSession)
{
    QDomDocument document;
    const QDomElement stored = projectRoot(document, QStringLiteral(
        "<statistics assistantUsed='3' elapsedTimeNet='1000' elapsedTimeGross=' 2024-05-01T10:15:00 '"
        " sessionsUsed='7' fotosAdded='12' fotosRemoved='2' countPauses='4' pauseTime='300'/>"));
    const ClockedStatistic loaded(stored);

    QDomDocument saved;
    QDomElement root = saved.createElement(QStringLiteral("fotobook"));
    saved.appendChild(root);
    // Saved an hour into the session: the net time counts the pauses too.
    loaded.toXML(&root, QDateTime::currentDateTime().addSecs(3600));
    ASSERT_EQ(root.childNodes().size(), 1);
    const QDomElement written = root.firstChildElement(QStringLiteral("statistics"));
    ASSERT_FALSE(written.isNull());

    const QMap<QString, QString> expected = {
        {QStringLiteral("assistantUsed"), QStringLiteral("3")},
        {QStringLiteral("elapsedTimeNet"), QStringLiteral("4600")},
        {QStringLiteral("elapsedTimeGross"), QStringLiteral("2024-05-01T10:15:00")},
        {QStringLiteral("sessionsUsed"), QStringLiteral("8")},
        {QStringLiteral("fotosAdded"), QStringLiteral("12")},
        {QStringLiteral("fotosRemoved"), QStringLiteral("2")},
        {QStringLiteral("countPauses"), QStringLiteral("4")},
        {QStringLiteral("pauseTime"), QStringLiteral("300")},
    };
    QMap<QString, QString> attributes;
    const QDomNamedNodeMap all = written.attributes();
    for (int i = 0; i < all.size(); ++i)
        attributes.insert(all.item(i).nodeName(), all.item(i).nodeValue());
    EXPECT_EQ(attributes, expected);
}

TEST(KyModelStatisticTest, WithoutProjectStartTheGrossTimeIsZero)
{
    QDomDocument document;
    const QDomElement root = projectRoot(document, QStringLiteral("<statistics sessionsUsed='1'/>"));
    const KyModelStatistic loaded(root);
    EXPECT_FALSE(loaded.projectStart().isValid());
    EXPECT_EQ(loaded.toProperties().value(QStringLiteral("elapsedTimeGross")), QStringLiteral("0"));
    EXPECT_EQ(loaded.countSessions(), 2);
}

TEST(KyModelStatisticTest, OnlyGapsOfMoreThanTenMinutesArePauses)
{
    const struct
    {
        const char *name;
        qint64 gap;
        int pauses;
        qint64 pauseTime;
    } steps[] = {
        {"tenMinutesIsNoPause", 600, 0, 0},
        {"oneSecondMoreIsAWholePause", 601, 1, 601},
        {"immediateActivity", 0, 1, 601},
        {"secondPauseAddsUp", 1000, 2, 1601},
    };
    ClockedStatistic statistic;
    QDateTime now = QDateTime::currentDateTime();
    statistic.recordSomethingHappened(now);
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        now = now.addSecs(step.gap);
        statistic.recordSomethingHappened(now);
        EXPECT_EQ(statistic.countPauses(), step.pauses);
        EXPECT_EQ(statistic.pauseTime(), step.pauseTime);
    }
}

TEST(KyModelStatisticTest, AnAssistantRunRestartsThePhotoCounters)
{
    KyModelStatistic statistic;
    statistic.recordFotosAdded(5);
    statistic.recordFotosRemoved(2);
    const KyModelStatistic before = statistic;
    EXPECT_EQ(before, statistic);

    statistic.recordAssistantRun();
    EXPECT_EQ(statistic.countAssistantStarts(), 1);
    EXPECT_EQ(statistic.fotosAdded(), 0);
    EXPECT_EQ(statistic.fotosRemoved(), 0);
    EXPECT_NE(before, statistic);
}

} // namespace
