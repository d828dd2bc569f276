#pragma once

#include "KyFontConfig.h"
#include "KyFontTester.h"
#include "KyResourceFile.h"
#include "KyTestSupport.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

// Gives a font test private resource, configuration and temporary folders,
// so the detection file, the configuration and the sample PDFs of one test
// never meet those of another test or of the user; puts the caller's
// environment back at the end.
class KyFontTestEnvironment
{
public:
    KyFontTestEnvironment()
    {
        m_resource.emplace("KY_RESOURCE_DIR", path(QStringLiteral("installed")).toUtf8());
        m_config.emplace("KY_CONFIG_DIR", path(QStringLiteral("config")).toUtf8());
        QDir().mkpath(temporaryFolder());
        m_temporary.emplace("TMPDIR", temporaryFolder().toUtf8());
        KyFontConfig::instance()->reload();
    }
    ~KyFontTestEnvironment()
    {
        // The caller's folders come back before the configuration is read again.
        m_temporary.reset();
        m_config.reset();
        m_resource.reset();
        KyFontConfig::instance()->reload();
    }
    KyFontTestEnvironment(const KyFontTestEnvironment &) = delete;
    KyFontTestEnvironment &operator=(const KyFontTestEnvironment &) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // What QDir::temp() and QTemporaryDir use while the environment lives.
    QString temporaryFolder() const { return path(QStringLiteral("tmp")); }

    // The attributes of the node "fonttester", e.g. R"(testNewFonts="true")".
    void writeConfiguration(const QByteArray &attributes) const
    {
        write(KyResourceFile(KyResourceFileConfiguration).fileInfo(true).absoluteFilePath(),
              "<configuration><fonttester " + attributes + "/></configuration>");
        KyFontConfig::instance()->reload();
    }
    static QString detectionFile() { return KyResourceFile(KyResourceFileFontDetection).fileInfo(true).absoluteFilePath(); }
    static void writeDetectionFile(const QByteArray &content) { write(detectionFile(), content); }
    static QByteArray readDetectionFile()
    {
        QFile file(detectionFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A detection file with these lists.
    static QByteArray detection(const QStringList &good, const QStringList &bad,
                                const QStringList &spotColor = QStringList(),
                                const QStringList &badSpotColor = QStringList())
    {
        const auto list = [](const char *tag, const QStringList &families) -> QByteArray {
            QByteArray xml = QByteArray("<") + tag + ">";
            for (const QString &family : families)
                xml += "<f>" + family.toHtmlEscaped().toUtf8() + "</f>";
            xml += QByteArray("</") + tag + ">";
            return xml;
        };
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<fonts>" + list("good", good) + list("bad", bad)
            + list("spotColor", spotColor) + list("badSpotColor", badSpotColor) + "</fonts>\n";
    }

    // The families a user could choose, as the system reports them.
    static QStringList installedFamilies()
    {
        const QFontDatabase database;
        QStringList families;
        for (const QString &family : database.families()) {
            if (!database.isPrivateFamily(family))
                families.append(family);
        }
        return families;
    }

private:
    static void write(const QString &path, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        ASSERT_EQ(file.write(content), content.size());
    }

    QTemporaryDir m_dir;
    std::optional<KyTest::ScopedEnvironment> m_resource;
    std::optional<KyTest::ScopedEnvironment> m_config;
    std::optional<KyTest::ScopedEnvironment> m_temporary;
};

// Opens the protected steps of the tester to the tests. Each test builds its
// own, so the lists start empty.
class KyTestableFontTester : public KyFontTester
{
public:
    using KyFontTester::checkFont;
    using KyFontTester::checkIntegrity;
    using KyFontTester::examineFontInDocument;
    using KyFontTester::examineFontInPdf;
    using KyFontTester::isAlreadyTested;
    using KyFontTester::isFontInList;
    using KyFontTester::loadDetectedFonts;
    using KyFontTester::mixGoodFontsAndInstalledFonts;
    using KyFontTester::printFontToPdf;
    using KyFontTester::saveDetectedFonts;
    using KyFontTester::testFonts;
};
