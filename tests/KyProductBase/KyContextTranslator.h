#pragma once

#include <QCoreApplication>
#include <QTranslator>

// Translates every text to "<context>|<source>" while it lives, so a test
// sees which translation context a class uses.
class KyContextTranslator : public QTranslator
{
public:
    KyContextTranslator() { QCoreApplication::installTranslator(this); }
    ~KyContextTranslator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char * = nullptr, int = -1) const override
    {
        return QString::fromUtf8(context) + QLatin1Char('|') + QString::fromUtf8(sourceText);
    }
};
