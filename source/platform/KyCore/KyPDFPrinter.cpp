#include "KyPDFPrinter.h"

#include <QCoreApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPdfWriter>

namespace {
const int tenthsOfAMillimetrePerInch = 254;
} // namespace

void KyPDFPrinter::initWriter(QPdfWriter &writer)
{
    writer.setResolution(tenthsOfAMillimetrePerInch);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    writer.setCreator(QCoreApplication::applicationName());
}
