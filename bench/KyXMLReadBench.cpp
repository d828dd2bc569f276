// Typed reading of a large document against the bare DOM parse of the same
// text. The typed layer should add at most half the parse time on top.
//
//   scripts/build.sh KyXMLReadBench
//   build/bin/KyXMLReadBench

#include "KyXMLParser.h"

#include <QDomDocument>
#include <QtGlobal>
#include <QString>
#include <QStringList>

#include "KyBenchMedianReporter.h"

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int kElements = 5000;

// 20 attributes per element, one or more of every kind the readers handle,
// with the decimal commas, units and padding real files carry.
QString makeDocument()
{
    QString text;
    text.reserve(kElements * 420);
    text += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<page>\n");
    for (int i = 0; i < kElements; ++i) {
        text += QStringLiteral(
                    "  <area id=\"area-%1\" name=\" Photo %1 \" referenceid=\"Ref-%1\""
                    " left=\"%2\" top=\"%3\" width=\"%4\" height=\"%5\""
                    " angle=\"%6.5\" opacity=\"0.%7\" scale=\"1,%7\" margin=\"%8mm\""
                    " bold=\"%9\" visible=\"Yes\" locked=\"off\""
                    " color=\"#%10\" background=\"4294901760\" border=\"#%10,80\""
                    " created=\"2024031512%11\" zorder=\" %1 \" layer=\"%12\"/>\n")
                    .arg(i)
                    .arg(i % 700)
                    .arg(i % 900)
                    .arg(100 + i % 50)
                    .arg(80 + i % 30)
                    .arg(i % 400 - 40)
                    .arg(i % 10)
                    .arg(i % 9)
                    .arg(i % 2 ? QStringLiteral("true") : QStringLiteral("0"))
                    .arg(i * 2654435761u % 0xFFFFFF, 6, 16, QLatin1Char('0'))
                    .arg(i % 60, 2, 10, QLatin1Char('0'))
                    .arg(i % 5);
    }
    text += QStringLiteral("</page>\n");
    return text;
}

const QString &documentText()
{
    static const QString text = makeDocument();
    return text;
}

// What a reader of a file format does with each element: every attribute
// once, through the reader of its type. The sum keeps the work observable.
double readTyped(const QDomDocument &document)
{
    const QString id = QStringLiteral("id");
    const QString name = QStringLiteral("name");
    const QString angle = QStringLiteral("angle");
    const QString opacity = QStringLiteral("opacity");
    const QString scale = QStringLiteral("scale");
    const QString margin = QStringLiteral("margin");
    const QString bold = QStringLiteral("bold");
    const QString visible = QStringLiteral("visible");
    const QString locked = QStringLiteral("locked");
    const QString color = QStringLiteral("color");
    const QString background = QStringLiteral("background");
    const QString border = QStringLiteral("border");
    const QString created = QStringLiteral("created");
    const QString zorder = QStringLiteral("zorder");
    const QString layer = QStringLiteral("layer");

    double sum = 0;
    for (QDomElement element = document.documentElement().firstChildElement(); !element.isNull();
         element = element.nextSiblingElement()) {
        const QDomNamedNodeMap attributes = element.attributes();
        sum += KyXMLParser::attribute(element, id).size();
        sum += KyXMLParser::attribute(attributes, name).size();
        sum += KyXMLParser::referenceID(element).size();
        const QRect rect = KyXMLParser::readRect(attributes); // left, top, width, height
        sum += rect.x() + rect.y() + rect.width() + rect.height();
        sum += KyXMLParser::readAngle(element, angle).degrees();
        sum += KyXMLParser::doubleAttribute(element, opacity, 1.0);
        sum += KyXMLParser::doubleAttribute(attributes, scale, 1.0);
        sum += KyXMLParser::doubleAttribute(element, margin);
        sum += KyXMLParser::boolAttribute(element, bold);
        sum += KyXMLParser::boolAttribute(attributes, visible);
        sum += KyXMLParser::boolAttribute(element, locked, true);
        sum += KyXMLParser::colorAttribute(element, color).red();
        sum += KyXMLParser::colorAttribute(attributes, background).alpha();
        sum += KyXMLParser::colorAttributeEx(element, border).alpha();
        sum += KyXMLParser::dateTimeAttribute(element, created).time().minute();
        sum += KyXMLParser::intAttribute(element, zorder);
        sum += KyXMLParser::intAttribute(attributes, layer);
    }
    return sum;
}

void parseOnly(benchmark::State &state)
{
    const QString &text = documentText();
    for (auto _ : state) {
        QDomDocument document;
        benchmark::DoNotOptimize(document.setContent(text));
    }
    state.SetLabel(std::to_string(kElements) + " elements x 20 attributes");
}

void parseAndReadTyped(benchmark::State &state)
{
    const QString &text = documentText();
    for (auto _ : state) {
        QDomDocument document;
        document.setContent(text);
        benchmark::DoNotOptimize(readTyped(document));
    }
}

void readTypedOnly(benchmark::State &state)
{
    QDomDocument document;
    document.setContent(documentText());
    for (auto _ : state)
        benchmark::DoNotOptimize(readTyped(document));
}

BENCHMARK(parseOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(parseAndReadTyped)->Unit(benchmark::kMillisecond);
BENCHMARK(readTypedOnly)->Unit(benchmark::kMillisecond);

} // namespace

// The share the typed layer adds to a parse.
static void printRatio(const KyBenchMedianReporter &reporter)
{
    const auto *parse = reporter.figures("parseOnly");
    const auto *both = reporter.figures("parseAndReadTyped");
    const auto *typed = reporter.figures("readTypedOnly");
    if (!parse || !both || !typed)
        return;
    // The typed pass on its own is the steadier figure on a busy machine;
    // the difference of the two whole runs is printed as a cross-check.
    std::printf("\nparse %.2f ms, typed reading %.2f ms, both in one run %.2f ms\n", parse->milliseconds,
                typed->milliseconds, both->milliseconds);
    std::printf("typed layer adds %.1f %% on top of the parse (whole runs: %.1f %%; target: at most 50 %%)\n",
                100.0 * typed->milliseconds / parse->milliseconds,
                100.0 * (both->milliseconds - parse->milliseconds) / parse->milliseconds);
    // glibc looks at the zone file again for every local time it converts
    // unless TZ is set, and every date read is a local date-time.
    if (qEnvironmentVariableIsEmpty("TZ"))
        std::printf("TZ is not set: each date attribute pays a zone file look-up\n");
}

int main(int argc, char **argv)
{
    return kyRunBenchmarks(argc, argv, printRatio);
}
