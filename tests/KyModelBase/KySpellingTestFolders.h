#pragma once

#include "KyTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Resource and user folders of their own for the spelling tests: an
// "international/" folder with the dictionaries a test installs, the shared
// configuration file and an empty user folder. The environment points the
// program at them while the object lives.
class KySpellingTestFolders
{
public:
    KySpellingTestFolders()
    {
        QDir(m_resources.path()).mkpath(QStringLiteral("international"));
    }

    KySpellingTestFolders(const KySpellingTestFolders &) = delete;
    KySpellingTestFolders &operator=(const KySpellingTestFolders &) = delete;

    QString international(const QString &name = QString()) const
    {
        return QDir(m_resources.path()).filePath(QStringLiteral("international/") + name);
    }
    QString config() const { return m_config.path(); }

    // Copies a dictionary of tests/data/text/spelling (".dic" and ".aff")
    // into "international/" under the given base name; returns the ".dic".
    QString install(const QString &fixture, const QString &name)
    {
        for (const QString &suffix : {QStringLiteral(".dic"), QStringLiteral(".aff")}) {
            const QString target = international(name + suffix);
            QFile::remove(target);
            EXPECT_TRUE(QFile::copy(KyTest::dataFile(QStringLiteral("text/spelling/") + fixture + suffix), target))
                << qPrintable(target);
        }
        return international(name + QStringLiteral(".dic"));
    }

    // An empty file is enough where only the listing counts.
    void touch(const QString &fileName)
    {
        QFile file(international(fileName));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // The shared configuration file with a "hunspell" node of the given
    // attribute text (empty: no node at all).
    void writeConfiguration(const QString &hunspellAttributes)
    {
        QFile file(QDir(m_resources.path()).filePath(QStringLiteral("configuration.xml")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QString node =
            hunspellAttributes.isNull() ? QString() : QStringLiteral("<hunspell %1/>").arg(hunspellAttributes);
        file.write(QStringLiteral("<configuration>%1</configuration>").arg(node).toUtf8());
    }

private:
    QTemporaryDir m_resources;
    QTemporaryDir m_config;
    KyTest::ScopedEnvironment m_resourceVariable{"KY_RESOURCE_DIR", m_resources.path().toLocal8Bit()};
    KyTest::ScopedEnvironment m_configVariable{"KY_CONFIG_DIR", m_config.path().toLocal8Bit()};
};
