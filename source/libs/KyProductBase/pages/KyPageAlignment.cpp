#include "KyPageAlignment.h"

template class KyEnumWrapper<KyPageAlignmentEnum>;

QString KyPageAlignment::describe() const
{
    switch (value()) {
    case KyPageAlignmentLeft:
        return tr("links");
    case KyPageAlignmentRight:
        return tr("rechts");
    case KyPageAlignmentMiddle:
        return tr("auf dem Buchrücken");
    case KyPageAlignmentFullPage:
        return tr("auf dieser Seite");
    case KyPageAlignmentTop:
        return tr("oben");
    case KyPageAlignmentBottom:
        return tr("unten");
    case KyPageAlignmentCenter:
        return tr("mittig");
    case KyPageAlignmentNone:
        break;
    }
    return QString();
}

QString KyPageAlignment::modifyProductionPath(const QString &path, bool splitSpread) const
{
    QString result = path;
    return result.replace(QLatin1String(".pdf"), pdfPostFix(splitSpread), Qt::CaseInsensitive);
}

QString KyPageAlignment::pdfPostFix(bool splitSpread) const
{
    if (splitSpread) {
        if (value() == KyPageAlignmentLeft)
            return QStringLiteral("_left.pdf");
        if (value() == KyPageAlignmentRight)
            return QStringLiteral("_right.pdf");
    }
    return QStringLiteral("_center.pdf");
}

void KyPageAlignment::fillTable(Table *table) const
{
    table->insert(QStringLiteral("left"), KyPageAlignmentLeft);
    table->insert(QStringLiteral("leftpage"), KyPageAlignmentLeft);
    table->insert(QStringLiteral("right"), KyPageAlignmentRight);
    table->insert(QStringLiteral("rightpage"), KyPageAlignmentRight);
    table->insert(QStringLiteral("top"), KyPageAlignmentTop);
    table->insert(QStringLiteral("bottom"), KyPageAlignmentBottom);
    table->insert(QStringLiteral("center"), KyPageAlignmentCenter);
    table->insert(QStringLiteral("middle"), KyPageAlignmentMiddle);
    table->insert(QStringLiteral("fullpage"), KyPageAlignmentFullPage);
    table->insert(QStringLiteral("cover"), KyPageAlignmentLeft);
    table->insert(QStringLiteral("coverpage"), KyPageAlignmentLeft);
    table->setDefaultValue(KyPageAlignmentLeft);
}
