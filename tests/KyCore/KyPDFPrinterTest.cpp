#include "KyPDFPrinter.h"

#include <gtest/gtest.h>

#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>

// Painting code measures in tenths of a millimetre and relies on the page
// having no margin.
TEST(KyPDFPrinterTest, onePainterUnitIsATenthOfAMillimetreOnTheWholePage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QPdfWriter writer(dir.filePath(QStringLiteral("page.pdf")));
    KyPDFPrinter::initWriter(writer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    EXPECT_EQ(writer.resolution(), 254);
    // The page size is kept in whole points (A4: 595 x 842 pt).
    EXPECT_NEAR(writer.width(), 2100, 1);
    EXPECT_NEAR(writer.height(), 2970, 1);
}
