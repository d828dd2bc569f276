#pragma once

#include "KyTestSupport.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <initializer_list>

// One row of an enumeration's keyword table: the value, its canonical
// keyword, and the aliases that must decode to it.
template <typename Wrapper>
struct KyKeywordRow {
    typename Wrapper::Enum value;
    QString canonical;
    QStringList aliases;
};

// Canonical keyword out; canonical, aliases, other letter cases and
// surrounding blanks in, without a warning.
template <typename Wrapper>
void expectKeywordRoundTrip(const char *enumeration, std::initializer_list<KyKeywordRow<Wrapper>> rows)
{
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(enumeration) + " " + row.canonical.toStdString());
        EXPECT_EQ(Wrapper(row.value).encode(), row.canonical);
        QStringList spellings = row.aliases;
        spellings << row.canonical << row.canonical.toUpper() << QLatin1String("  ") + row.canonical.toLower() + QLatin1Char('\t');
        KyTest::MessageCapture capture;
        for (const QString &spelling : spellings)
            EXPECT_EQ(Wrapper().decodeOneElement(spelling), row.value) << qPrintable(spelling);
        EXPECT_TRUE(capture.warnings().isEmpty()) << qPrintable(capture.warnings().join(QLatin1Char('\n')));
    }
}
