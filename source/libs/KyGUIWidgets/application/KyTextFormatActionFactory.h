#pragma once

#include "KyActionFactory.h"
#include "kyguiwidgets_export.h"

// The editor's text-format actions: alignment, bold, italic, underline,
// font family and size, text, text-box and outline colours, outline width,
// padding, letter spacing and line height.
class KYGUIWIDGETS_EXPORT KyTextFormatActionFactory : public KyActionFactory
{
public:
    enum Id {
        AlignLeft = 13,
        AlignRight = 14,
        AlignJustify = 15,
        AlignHCenter = 16,
        Bold = 17,
        Italic = 18,
        Underline = 19,
        FontFamily = 106,
        TextColor = 107,
        TextboxColor = 132,
        FontSize = 162,
        AlignTop = 373,
        AlignVCenter = 374,
        AlignBottom = 375,
        OutlineColor = 513,
        OutlineWidth = 514,
        Padding = 515,
        LineHeight = 522,
        LetterSpacing = 524,
    };

    bool handles(int id) const override;
    QAction *createAction(int id, QObject *parent) override;
    // The widget actions reach their handlers through their own change
    // signals; the checkable ones through triggering, so a programmatic
    // change of their checked state reaches no handler.
    bool connectAction(QAction *action, int id, QObject *receiver, const char *member) override;
};
