#include "KyJigType.h"

#include "KyJigTypeList.h"

#include <QCoreApplication>

#include <utility>

template class KyEnumWrapper<KyJigTypeEnum>;

namespace {

// The reverse look-up walks this list rather than the hash: a hash's order
// changes with its seed from run to run, and "template" has two kinds, so
// only a fixed order gives the same kind every time. Content comes before
// theme and wins.
const std::pair<KyJigTypeEnum, KyDlpTypeEnum> jigToDlpPairs[] = {
    {KyJigTypeClipart, KyDlpTypeClipart},
    {KyJigTypeBackground, KyDlpTypeBackground},
    {KyJigTypeContent, KyDlpTypeTemplate},
    {KyJigTypePassepartout, KyDlpTypeMask},
    {KyJigTypeTheme, KyDlpTypeTemplate},
    {KyJigTypeStylesV2, KyDlpTypeStyleV2},
    {KyJigTypeStorybook, KyDlpTypeStorybook},
    {KyJigTypeLayout, KyDlpTypeLayoutCollection},
};

const QHash<KyJigTypeEnum, KyDlpTypeEnum> &sharedJigToDlpHash()
{
    static const QHash<KyJigTypeEnum, KyDlpTypeEnum> hash = [] {
        QHash<KyJigTypeEnum, KyDlpTypeEnum> result;
        for (const auto &pair : jigToDlpPairs)
            result.insert(pair.first, pair.second);
        return result;
    }();
    return hash;
}

} // namespace

QString KyJigType::describe() const
{
    switch (value()) {
    case KyJigTypeBackground:
        return tr("Hintergrund");
    case KyJigTypeContent:
    case KyJigTypeTheme:
        return tr("Design");
    case KyJigTypeClipart:
        return tr("Clipart");
    case KyJigTypeLayout:
        return tr("Layout");
    case KyJigTypePassepartout:
        return tr("Maske");
    case KyJigTypeStylesV2:
        return tr("Stil");
    case KyJigTypeFrame:
        return tr("Rahmen");
    case KyJigTypeFramePassepartout:
        return tr("Passepartout");
    case KyJigTypeFrameGlas:
        return tr("Glas");
    case KyJigTypeWallHolder:
        return tr("Wandhalterung");
    case KyJigTypeStorybook:
        return tr("Buchvorlage");
    default:
        return QString();
    }
}

KyDlpType KyJigType::dlpType() const
{
    return KyDlpType(sharedJigToDlpHash().value(value(), KyDlpTypeNone));
}

KyJigType KyJigType::createFromDlpType(const KyDlpType &dlpType)
{
    for (const auto &pair : jigToDlpPairs) {
        if (pair.second == dlpType.value())
            return KyJigType(pair.first);
    }
    return KyJigType(KyJigTypeUnknown);
}

bool KyJigType::isDownloadable() const
{
    return KyJigTypeList::allDownloadableElementTypes().contains(*this);
}

QString KyJigType::tr(const char *sourceText, const char *disambiguation, int n)
{
    return QCoreApplication::translate("KyJigType", sourceText, disambiguation, n);
}

QString KyJigType::trUtf8(const char *sourceText, const char *disambiguation, int n)
{
    return tr(sourceText, disambiguation, n);
}

QHash<KyJigTypeEnum, KyDlpTypeEnum> KyJigType::jigToDlpEnumHash()
{
    return sharedJigToDlpHash();
}

void KyJigType::fillTable(Table *table) const
{
    table->insert(QStringLiteral("unknown"), KyJigTypeUnknown);
    table->insert(QStringLiteral("background"), KyJigTypeBackground);
    table->insert(QStringLiteral("background_refinement"), KyJigTypeBackground);
    table->insert(QStringLiteral("backgrounds"), KyJigTypeBackground);
    table->insert(QStringLiteral("Hintergrund"), KyJigTypeBackground);
    table->insert(QStringLiteral("content"), KyJigTypeContent);
    table->insert(QStringLiteral("contents"), KyJigTypeContent);
    table->insert(QStringLiteral("clipart"), KyJigTypeClipart);
    table->insert(QStringLiteral("cliparts"), KyJigTypeClipart);
    table->insert(QStringLiteral("layout"), KyJigTypeLayout);
    table->insert(QStringLiteral("Layouts"), KyJigTypeLayout);
    table->insert(QStringLiteral("passepartout"), KyJigTypePassepartout);
    table->insert(QStringLiteral("fading"), KyJigTypePassepartout);
    table->insert(QStringLiteral("masks"), KyJigTypePassepartout);
    table->insert(QStringLiteral("styles_v2"), KyJigTypeStylesV2);
    table->insert(QStringLiteral("frame"), KyJigTypeFrame);
    table->insert(QStringLiteral("Rahmen"), KyJigTypeFrame);
    table->insert(QStringLiteral("frame_passepartout"), KyJigTypeFramePassepartout);
    table->insert(QStringLiteral("frame_glas"), KyJigTypeFrameGlas);
    table->insert(QStringLiteral("wallholder"), KyJigTypeWallHolder);
    table->insert(QStringLiteral("storybook"), KyJigTypeStorybook);
    table->insert(QStringLiteral("variant_template"), KyJigTypeVariantTemplate);
    table->insert(QStringLiteral("JIG_TYPE_THEME"), KyJigTypeTheme);
    table->setDefaultValue(KyJigTypeUnknown);
}
