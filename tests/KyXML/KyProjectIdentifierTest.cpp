#include "KyProjectIdentifier.h"

#include <KyLogger.h>

#include <QDomDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

// The registry of final identifiers lives as long as the process, so every
// test works on texts no other test uses.
QString uniqueText(const char *prefix)
{
    return QString::fromLatin1(prefix) + QUuid::createUuid().toString(QUuid::Id128);
}

QDomElement projectElement(QDomDocument &document)
{
    QDomElement element = document.createElement(QStringLiteral("project"));
    document.appendChild(element);
    return element;
}

// Points the program-data folder at a temporary one while it lives.
class ProgramDataFolder
{
public:
    ProgramDataFolder()
        : m_previous(qgetenv("KY_PROGRAMDATA_DIR"))
        , m_hadPrevious(qEnvironmentVariableIsSet("KY_PROGRAMDATA_DIR"))
    {
        qputenv("KY_PROGRAMDATA_DIR", QFile::encodeName(m_dir.path()));
    }
    ~ProgramDataFolder()
    {
        if (m_hadPrevious)
            qputenv("KY_PROGRAMDATA_DIR", m_previous);
        else
            qunsetenv("KY_PROGRAMDATA_DIR");
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_hadPrevious;
};

TEST(KyProjectIdentifier, createdIdentifiersAreNewUuidsThatAreNotFinal)
{
    const QRegularExpression uuidForm(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    const KyProjectIdentifier first = KyProjectIdentifier::create();
    const KyProjectIdentifier second = KyProjectIdentifier::create();

    EXPECT_NE(first, second);
    for (const KyProjectIdentifier &id : {first, second}) {
        SCOPED_TRACE(id.projectID().toStdString());
        EXPECT_TRUE(uuidForm.match(id.projectID()).hasMatch());
        EXPECT_TRUE(id.isValid());
        EXPECT_FALSE(id.isFinal());
    }
}

TEST(KyProjectIdentifier, defaultAndFlagClearIdentifiersAreNotFinal)
{
    const KyProjectIdentifier null;
    EXPECT_FALSE(null.isValid());
    EXPECT_TRUE(null.projectID().isNull());

    const KyProjectIdentifier plain(uniqueText("plain-"));
    EXPECT_TRUE(plain.isValid());
    EXPECT_FALSE(plain.isFinal());

    const KyProjectIdentifier declared(uniqueText("declared-"), true);
    EXPECT_TRUE(declared.isFinal());
}

TEST(KyProjectIdentifier, readingAnElementMakesThatTextFinalForEveryObject)
{
    const QString text = uniqueText("stored-");
    const KyProjectIdentifier before(text);
    ASSERT_FALSE(before.isFinal());

    QDomDocument document;
    QDomElement element = projectElement(document);
    element.setAttribute(QStringLiteral("projectID"), QStringLiteral("  %1\t").arg(text));
    const KyProjectIdentifier read(element);

    EXPECT_EQ(read.projectID(), text);
    EXPECT_TRUE(read.isFinal());
    const KyProjectIdentifier copy = read;
    EXPECT_TRUE(copy.isFinal());
    EXPECT_TRUE(KyProjectIdentifier(text, false).isFinal());
    EXPECT_TRUE(before.isFinal()) << "finality belongs to the text, not to the object";
}

TEST(KyProjectIdentifier, elementWithoutOrWithEmptyAttribute)
{
    QDomDocument document;
    QDomElement without = projectElement(document);
    const KyProjectIdentifier fresh(without);
    EXPECT_EQ(fresh.projectID().size(), 36);
    EXPECT_TRUE(fresh.isFinal());
    EXPECT_FALSE(without.hasAttribute(QStringLiteral("projectID"))) << "reading does not write the element";

    QDomElement empty = document.createElement(QStringLiteral("project"));
    empty.setAttribute(QStringLiteral("projectID"), QStringLiteral("   "));
    const KyProjectIdentifier blank(empty);
    EXPECT_FALSE(blank.isValid());
    EXPECT_TRUE(blank.isFinal());
}

TEST(KyProjectIdentifier, encodeThenReadGivesAnEqualIdentifier)
{
    const KyProjectIdentifier original = KyProjectIdentifier::create();
    QDomDocument document;
    QDomElement element = projectElement(document);
    original.encode(element);

    EXPECT_EQ(element.attribute(QStringLiteral("projectID")), original.projectID());
    EXPECT_EQ(KyProjectIdentifier(element), original);
    EXPECT_TRUE(original.isFinal()) << "reading the saved element finalises the text";
}

TEST(KyProjectIdentifier, thumbnailLiesInTheProjectRegistryFolder)
{
    ProgramDataFolder programData;
    const KyProjectIdentifier id = KyProjectIdentifier::create();

    const QFileInfo thumbnail = id.thumbnailFile();
    EXPECT_EQ(thumbnail.absoluteFilePath(),
              QDir(programData.path()).absoluteFilePath(QStringLiteral("projectRegistry/%1.png").arg(id.projectID())));
    EXPECT_FALSE(thumbnail.exists()) << "the caller decides about the file";
}

struct ThumbnailCase
{
    const char *label;
    QString projectID;
    bool hasThumbnail;
};

// Failure messages name the row instead of dumping its bytes.
void PrintTo(const ThumbnailCase &row, std::ostream *os)
{
    *os << row.label;
}

class KyProjectIdentifierThumbnail : public ::testing::TestWithParam<ThumbnailCase>
{
};

// An identifier is text from a project file: whatever it holds, the thumbnail
// either stays directly inside the folder or there is none.
const ThumbnailCase thumbnailCases[] = {
    {"uuid", QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"), true},
    {"spacesAndUmlauts", QString::fromUtf8("Mein Fotobuch ä"), true},
    {"singleDotInside", QStringLiteral("project.v2"), true},
    {"parentFolder", QStringLiteral(".."), false},
    {"parentThenName", QStringLiteral("../escaped"), false},
    {"deepEscape", QStringLiteral("a/../../../escaped"), false},
    {"backslashEscape", QStringLiteral("..\\escaped"), false},
    {"subFolder", QStringLiteral("sub/name"), false},
    {"absolutePath", QStringLiteral("/tmp/escaped"), false},
    {"driveLetter", QStringLiteral("C:escaped"), false},
    {"lineBreak", QStringLiteral("name\nsecond"), false},
    {"empty", QString(), false},
};

TEST_P(KyProjectIdentifierThumbnail, neverLeavesTheFolder)
{
    ProgramDataFolder programData;
    const QString folder = QDir(programData.path()).absoluteFilePath(QStringLiteral("projectRegistry"));
    const QFileInfo thumbnail = KyProjectIdentifier(GetParam().projectID).thumbnailFile();

    if (GetParam().hasThumbnail) {
        EXPECT_EQ(thumbnail.absolutePath(), folder);
        EXPECT_EQ(thumbnail.fileName(), GetParam().projectID + QStringLiteral(".png"));
    } else {
        EXPECT_TRUE(thumbnail.filePath().isEmpty()) << thumbnail.filePath().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Identifiers, KyProjectIdentifierThumbnail, ::testing::ValuesIn(thumbnailCases),
                         [](const ::testing::TestParamInfo<ThumbnailCase> &info) { return std::string(info.param.label); });

TEST(KyProjectIdentifier, logLineShowsWhetherTheIdentifierIsFinal)
{
    QTemporaryDir dir;
    const QString logPath = dir.filePath(QStringLiteral("project.log"));
    KyLogger *logger = KyLogger::instance();
    const QString previousLog = logger->logFile();
    ASSERT_TRUE(logger->setLogFile(logPath));

    const KyProjectIdentifier open = KyProjectIdentifier::create();
    const KyProjectIdentifier stored(uniqueText("final-"), true);
    open.log(QStringLiteral("save"), QStringLiteral("4711"), QStringLiteral("book.txt"));
    stored.log(QStringLiteral("open"), QStringLiteral("815"), QStringLiteral("poster.txt"));
    logger->close();
    if (!previousLog.isEmpty())
        logger->setLogFile(previousLog);

    QFile file(logPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith(
        QStringLiteral("ProjectRegistry ACTION:save VALUE:%1 FINAL:0 ARTICLEID:4711 ORDERTXTNAME:book.txt").arg(open.projectID())))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(
        QStringLiteral("ProjectRegistry ACTION:open VALUE:%1 FINAL:1 ARTICLEID:815 ORDERTXTNAME:poster.txt").arg(stored.projectID())))
        << lines[1].toStdString();
}

TEST(KyProjectIdentifier, debugOutputIsTheIdentifier)
{
    QString text;
    QDebug(&text) << KyProjectIdentifier(QStringLiteral("abc-123"));
    EXPECT_EQ(text.trimmed(), QStringLiteral("abc-123"));
}

} // namespace
