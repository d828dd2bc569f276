#include "KyCommandLineParser.h"
#include "KyInitializer.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {
// The program-wide registry runs each step once per process, so the step
// tests drive a registry of their own.
class LocalRegistry : public KyInitializer
{
public:
    LocalRegistry() = default;
};

class RecordingInitializer : public KyInitializerAbstract
{
public:
    RecordingInitializer(const QString &name, QStringList *log)
        : m_name(name)
        , m_log(log)
    {
    }

    void addCommandLineOptionHandlers(KyCommandLineParserAbstract *parser) override
    {
        m_parser = parser;
        *m_log << m_name + QStringLiteral(":options");
    }
    void setup(KyInitializerOption options) override
    {
        *m_log << QStringLiteral("%1:setup:%2").arg(m_name).arg(int(options));
    }
    void teardown() override { *m_log << m_name + QStringLiteral(":teardown"); }

    KyCommandLineParserAbstract *m_parser = nullptr;

private:
    QString m_name;
    QStringList *m_log;
};

std::string spaceJoined(const QStringList &list)
{
    return list.join(QLatin1Char(' ')).toStdString();
}
} // namespace

TEST(KyInitializerTest, constructionRegistersWithTheProgramRegistryAndDestructionUnregisters)
{
    KyInitializer *registry = KyInitializer::instance();
    const int before = registry->initializerCount();
    QStringList log;
    {
        RecordingInitializer first(QStringLiteral("a"), &log);
        RecordingInitializer second(QStringLiteral("b"), &log);
        EXPECT_EQ(registry->initializerCount(), before + 2);
    }
    EXPECT_EQ(registry->initializerCount(), before);
    EXPECT_TRUE(log.isEmpty()) << spaceJoined(log);
}

TEST(KyInitializerTest, stepsRunInRegistrationOrderAndTeardownInReverse)
{
    QStringList log;
    RecordingInitializer a(QStringLiteral("a"), &log);
    RecordingInitializer b(QStringLiteral("b"), &log);
    RecordingInitializer c(QStringLiteral("c"), &log);
    RecordingInitializer gone(QStringLiteral("gone"), &log);
    LocalRegistry registry;
    registry.registerInitializer(&a);
    registry.registerInitializer(&gone);
    registry.registerInitializer(&b);
    registry.registerInitializer(&a); // keeps its first place
    registry.registerInitializer(&c);
    registry.unregisterInitializer(&gone);
    ASSERT_EQ(registry.initializerCount(), 3);

    KyCommandLineParser parser;
    registry.addCommandLineOptionHandlers(&parser);
    registry.setup(KyInitializerOption02 | KyInitializerLoadTradePartner);
    registry.teardown();

    const QStringList expected{
        "a:options", "b:options", "c:options",
        "a:setup:10", "b:setup:10", "c:setup:10",
        "c:teardown", "b:teardown", "a:teardown",
    };
    EXPECT_EQ(spaceJoined(log), spaceJoined(expected));
    for (const RecordingInitializer *initializer : {&a, &b, &c})
        EXPECT_EQ(initializer->m_parser, &parser);
}

TEST(KyInitializerTest, repeatedStepsDoNothing)
{
    QStringList log;
    RecordingInitializer a(QStringLiteral("a"), &log);
    RecordingInitializer b(QStringLiteral("b"), &log);
    LocalRegistry registry;
    registry.registerInitializer(&a);
    registry.registerInitializer(&b);

    KyCommandLineParser parser;
    for (int round = 0; round < 2; ++round) {
        registry.addCommandLineOptionHandlers(&parser);
        registry.setup(KyInitializerCreateFaceDetection);
        registry.teardown();
    }

    const QStringList expected{"a:options", "b:options", "a:setup:16", "b:setup:16", "b:teardown", "a:teardown"};
    EXPECT_EQ(spaceJoined(log), spaceJoined(expected));
}
