#include "KyCommandLineOptionHandlerAbstract.h"
#include "KyCommandLineParser.h"
#include "KyTestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace {
// Keeps what reaches the one-argument form, prefixed with its own name.
class RecordingHandler : public KyCommandLineOptionHandlerAbstract
{
public:
    RecordingHandler(const QString &name, QStringList *log, bool *deleted = nullptr)
        : m_name(name)
        , m_log(log)
        , m_deleted(deleted)
    {
    }
    ~RecordingHandler() override
    {
        if (m_deleted)
            *m_deleted = true;
    }

    void optionUsed(const QString &value) override { *m_log << m_name + QLatin1Char('=') + value; }

private:
    QString m_name;
    QStringList *m_log;
    bool *m_deleted;
};

// Takes all values in one call.
class ListHandler : public KyCommandLineOptionHandlerAbstract
{
public:
    explicit ListHandler(QStringList *log)
        : m_log(log)
    {
    }
    void optionUsed(const QString &option, const QStringList &values) override
    {
        *m_log << option + QLatin1Char('[') + values.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    void optionUsed(const QString &) override { *m_log << QStringLiteral("one-argument form called"); }

private:
    QStringList *m_log;
};

std::string joined(const QStringList &list)
{
    return list.join(QLatin1Char(' ')).toStdString();
}

QStringList commandLine(std::initializer_list<const char *> arguments)
{
    QStringList list{QStringLiteral("program")};
    for (const char *argument : arguments)
        list << QString::fromUtf8(argument);
    return list;
}

enum OptionType { NoCss = 1, Server = 2, Tags = 3 };

// nocss (flag), server/s (value, with default), tag (values, all at once).
void addOptions(KyCommandLineParser &parser, QStringList *log)
{
    ASSERT_TRUE(parser.addOption(NoCss, new RecordingHandler(QStringLiteral("nocss"), log), {QStringLiteral("nocss")},
                                 QStringLiteral("does not load any css style sheet"), QString(), QString()));
    ASSERT_TRUE(parser.addOption(Server, new RecordingHandler(QStringLiteral("server"), log),
                                 {QStringLiteral("s"), QStringLiteral("server")}, QStringLiteral("server to use"),
                                 QStringLiteral("url"), QStringLiteral("default.example")));
    ASSERT_TRUE(parser.addOption(Tags, new ListHandler(log), {QStringLiteral("tag")}, QStringLiteral("a tag"),
                                 QStringLiteral("name"), QString()));
}

struct HandlerCase
{
    const char *name;
    QStringList arguments;
    QStringList expectedCalls;
};

void PrintTo(const HandlerCase &row, std::ostream *out)
{
    *out << row.name;
}

class KyCommandLineParserHandlerTest : public ::testing::TestWithParam<HandlerCase>
{
};
} // namespace

TEST_P(KyCommandLineParserHandlerTest, givenOptionsReachTheirHandlersInRegistrationOrder)
{
    QStringList log;
    KyCommandLineParser parser;
    ASSERT_NO_FATAL_FAILURE(addOptions(parser, &log));

    ASSERT_TRUE(parser.process(GetParam().arguments)) << parser.errorText().toStdString();
    EXPECT_FALSE(parser.exitRequested());
    EXPECT_EQ(joined(log), joined(GetParam().expectedCalls));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KyCommandLineParserHandlerTest,
    ::testing::Values(
        HandlerCase{"nothingGivenCallsNothingEvenWithADefault", commandLine({}), {}},
        HandlerCase{"flagGetsItsOptionName", commandLine({"--nocss"}), {"nocss=nocss"}},
        HandlerCase{"shortAndLongNamesReachTheSameHandler", commandLine({"-s", "a.example"}), {"server=a.example"}},
        HandlerCase{"repeatedValuesArriveInCommandLineOrder",
                    commandLine({"--server=a.example", "-s", "b.example"}),
                    {"server=a.example", "server=b.example"}},
        HandlerCase{"registrationOrderNotCommandLineOrder", commandLine({"--tag", "x", "-s", "a", "--nocss"}),
                    {"nocss=nocss", "server=a", "tag[x]"}},
        HandlerCase{"twoArgumentFormGetsAllValuesAtOnce", commandLine({"--tag", "x", "--tag", "y"}),
                    {"tag[x,y]"}}),
    [](const ::testing::TestParamInfo<HandlerCase> &info) { return std::string(info.param.name); });

TEST(KyCommandLineParserTest, queriesByTypeAndPositionalArguments)
{
    KyCommandLineParser parser;
    // Two options may share a type; the third has a default.
    ASSERT_TRUE(parser.addOption(5, nullptr, {QStringLiteral("first")}, QString(), QStringLiteral("v"), QString()));
    ASSERT_TRUE(parser.addOption(5, nullptr, {QStringLiteral("second")}, QString(), QStringLiteral("v"), QString()));
    ASSERT_TRUE(parser.addOption(6, nullptr, {QStringLiteral("start")}, QString(), QStringLiteral("dir"),
                                 QStringLiteral("/home")));
    parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("files to open"));

    ASSERT_TRUE(parser.process(commandLine({"--second", "2", "one.jpg", "--first", "1", "two.jpg"})));

    EXPECT_TRUE(parser.isSet(5));
    EXPECT_EQ(joined(parser.values(5)), "1 2");
    EXPECT_FALSE(parser.isSet(6));
    EXPECT_EQ(joined(parser.values(6)), "/home");
    EXPECT_FALSE(parser.isSet(99));
    EXPECT_TRUE(parser.values(99).isEmpty());
    EXPECT_EQ(joined(parser.positionalArguments()), "one.jpg two.jpg");
}

TEST(KyCommandLineParserTest, parseErrorsReturnFalseWarnAndCallNoHandler)
{
    const struct
    {
        const char *name;
        QStringList arguments;
        const char *inError;
    } cases[] = {
        {"unknown option", commandLine({"--nocss", "--bogus"}), "bogus"},
        {"missing value", commandLine({"--nocss", "--server"}), "server"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        QStringList log;
        KyCommandLineParser parser;
        ASSERT_NO_FATAL_FAILURE(addOptions(parser, &log));
        KyTest::MessageCapture capture;

        EXPECT_FALSE(parser.process(row.arguments));
        EXPECT_FALSE(parser.exitRequested());
        EXPECT_TRUE(parser.errorText().contains(QLatin1String(row.inError))) << parser.errorText().toStdString();
        EXPECT_TRUE(capture.warnings().join(QLatin1Char('\n')).contains(QLatin1String(row.inError)))
            << joined(capture.warnings());
        EXPECT_TRUE(log.isEmpty()) << joined(log);
    }
}

TEST(KyCommandLineParserTest, aNameAlreadyTakenIsRejectedAndItsHandlerDeleted)
{
    const struct
    {
        const char *name;
        QStringList names;
    } cases[] = {
        {"taken by an earlier option", {"other", "nocss"}},
        {"taken by the help option", {"help"}},
        {"taken by the version option", {"v"}},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        QStringList log;
        KyCommandLineParser parser;
        ASSERT_NO_FATAL_FAILURE(addOptions(parser, &log));
        bool deleted = false;
        KyTest::MessageCapture clashWarning;

        EXPECT_FALSE(parser.addOption(7, new RecordingHandler(QStringLiteral("late"), &log, &deleted), row.names,
                                      QString(), QString(), QString()));
        EXPECT_TRUE(deleted);
        if (row.names.contains(QLatin1String("other"))) {
            // None of its names was added, not even the free one.
            KyTest::MessageCapture quiet;
            EXPECT_FALSE(parser.process(commandLine({"--other"})));
        }
    }
}

TEST(KyCommandLineParserTest, theParserDeletesItsHandlers)
{
    QStringList log;
    bool deleted = false;
    {
        KyCommandLineParser parser;
        parser.addOption(1, new RecordingHandler(QStringLiteral("x"), &log, &deleted), {QStringLiteral("x")},
                         QString(), QString(), QString());
        EXPECT_FALSE(deleted);
    }
    EXPECT_TRUE(deleted);
}

TEST(KyCommandLineParserTest, helpTextListsDescriptionOptionsAndArguments)
{
    QStringList log;
    KyCommandLineParser parser(QStringLiteral("Designs photo books."));
    ASSERT_NO_FATAL_FAILURE(addOptions(parser, &log));
    parser.addPositionalArgument(QStringLiteral("project"), QStringLiteral("The project to open."));

    const QString help = parser.helpText();
    for (const char *expected : {"Designs photo books.", "--nocss", "does not load any css style sheet",
                                 "-s, --server <url>", "server to use", "project", "The project to open.", "--help",
                                 "--version"}) {
        EXPECT_TRUE(help.contains(QLatin1String(expected))) << expected << "\n" << help.toStdString();
    }
}

TEST(KyCommandLineParserTest, helpAndVersionArePrintedAndAskTheHostToExit)
{
    const QString previousVersion = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QStringLiteral("7.8.9"));
    const struct
    {
        const char *name;
        QStringList arguments;
        const char *printed;
    } cases[] = {
        {"help", commandLine({"--nocss", "--help"}), "does not load any css style sheet"},
        {"short help", commandLine({"-h"}), "--server <url>"},
        {"version", commandLine({"--version", "--nocss"}), "7.8.9"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        QStringList log;
        KyCommandLineParser parser;
        ASSERT_NO_FATAL_FAILURE(addOptions(parser, &log));

        ::testing::internal::CaptureStdout();
        const bool processed = parser.process(row.arguments);
        const std::string printed = ::testing::internal::GetCapturedStdout();

        EXPECT_TRUE(processed);
        EXPECT_TRUE(parser.exitRequested());
        EXPECT_NE(printed.find(row.printed), std::string::npos) << printed;
        EXPECT_TRUE(log.isEmpty()) << joined(log);
    }
    QCoreApplication::setApplicationVersion(previousVersion);
}
