#include "KyTextFormatActionFactory.h"

#include "KyColorSelectionAction.h"
#include "KyDistanceChooserAction.h"
#include "KyFontFamilyAction.h"
#include "KyFontSizeAction.h"
#include "KyScalarAction.h"

#include <QAction>
#include <QCoreApplication>

namespace {
const char *checkableText(int id)
{
    switch (id) {
    case KyTextFormatActionFactory::AlignLeft:
        return QT_TRANSLATE_NOOP("KyTextFormatActionFactory", "Linksbündig");
    case KyTextFormatActionFactory::AlignRight:
        return QT_TRANSLATE_NOOP("KyTextFormatActionFactory", "Rechtsbündig");
    case KyTextFormatActionFactory::AlignHCenter:
        return QT_TRANSLATE_NOOP("KyTextFormatActionFactory", "Zentriert");
    case KyTextFormatActionFactory::AlignJustify:
        return QT_TRANSLATE_NOOP("KyTextFormatActionFactory", "Blocksatz");
    case KyTextFormatActionFactory::AlignTop:
        return QT_TRANSLATE_NOOP("KyTextFormatActionFactory", "Oben");
    case KyTextFormatActionFactory::AlignVCenter:
        return QT_TRANSLATE_NOOP("KyTextFormatActionFactory", "Vertikal zentriert");
    case KyTextFormatActionFactory::AlignBottom:
        return QT_TRANSLATE_NOOP("KyTextFormatActionFactory", "Unten");
    case KyTextFormatActionFactory::Bold:
        return QT_TRANSLATE_NOOP("KyTextFormatActionFactory", "Fett");
    case KyTextFormatActionFactory::Italic:
        return QT_TRANSLATE_NOOP("KyTextFormatActionFactory", "Kursiv");
    case KyTextFormatActionFactory::Underline:
        return QT_TRANSLATE_NOOP("KyTextFormatActionFactory", "Unterstrichen");
    default:
        return nullptr;
    }
}

QString translated(const char *text)
{
    return QCoreApplication::translate("KyTextFormatActionFactory", text);
}
} // namespace

bool KyTextFormatActionFactory::handles(int id) const
{
    switch (id) {
    case FontFamily:
    case FontSize:
    case TextColor:
    case TextboxColor:
    case OutlineColor:
    case OutlineWidth:
    case Padding:
    case LetterSpacing:
    case LineHeight:
        return true;
    default:
        return checkableText(id) != nullptr;
    }
}

QAction *KyTextFormatActionFactory::createAction(int id, QObject *parent)
{
    switch (id) {
    case FontFamily:
        return new KyFontFamilyAction(parent);
    case FontSize:
        return new KyFontSizeAction(parent);
    case TextColor:
        return new KyColorSelectionAction(translated(QT_TRANSLATE_NOOP("KyTextFormatActionFactory", "Textfarbe setzen")),
                                          parent);
    case TextboxColor:
        return new KyColorSelectionAction(
            translated(QT_TRANSLATE_NOOP("KyTextFormatActionFactory", "Hintergrundfarbe des Textfeldes setzen")),
            parent);
    case OutlineColor:
        return new KyColorSelectionAction(
            translated(QT_TRANSLATE_NOOP("KyTextFormatActionFactory", "Buchstabenränder Farbe")), parent);
    case OutlineWidth:
        return new KyDistanceChooserAction(
            translated(QT_TRANSLATE_NOOP("KyTextFormatActionFactory", "Buchstabenränder Breite")), parent);
    case Padding:
        return new KyDistanceChooserAction(translated(QT_TRANSLATE_NOOP("KyTextFormatActionFactory", "Innenabstand")),
                                           parent);
    case LetterSpacing:
        return new KyDistanceChooserAction(
            translated(QT_TRANSLATE_NOOP("KyTextFormatActionFactory", "Zeichenabstand")), parent);
    case LineHeight:
        return new KyScalarAction(translated(QT_TRANSLATE_NOOP("KyTextFormatActionFactory", "Zeilenabstand")), parent);
    default:
        break;
    }
    const char *text = checkableText(id);
    if (!text)
        return nullptr;
    auto *action = new QAction(translated(text), parent);
    action->setCheckable(true);
    return action;
}

bool KyTextFormatActionFactory::connectAction(QAction *action, int id, QObject *receiver, const char *member)
{
    const char *signal = nullptr;
    switch (id) {
    case FontFamily:
        signal = SIGNAL(fontFamilyChanged(QString));
        break;
    case FontSize:
        signal = SIGNAL(fontSizeChanged(int));
        break;
    case TextColor:
    case TextboxColor:
    case OutlineColor:
        signal = SIGNAL(colorButtonTriggered(QColor));
        break;
    case OutlineWidth:
    case Padding:
    case LetterSpacing:
        signal = SIGNAL(distanceChanged(KyDistance));
        break;
    case LineHeight:
        signal = SIGNAL(percentValueChanged(int));
        break;
    default:
        return KyActionFactory::connectAction(action, id, receiver, member);
    }
    return QObject::connect(action, signal, receiver, member, Qt::UniqueConnection);
}
