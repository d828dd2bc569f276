#include "KyCommandLineParser.h"

#include "KyCommandLineOptionHandlerAbstract.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDebug>

#include <cstdio>
#include <vector>

namespace {
struct Option
{
    int type;
    QCommandLineOption option;
    std::unique_ptr<KyCommandLineOptionHandlerAbstract> handler;
};

void printToStdout(const QString &text)
{
    std::fputs(qPrintable(text), stdout);
    std::fflush(stdout);
}
} // namespace

struct KyCommandLineParser::Private
{
    Private()
        : helpOption(parser.addHelpOption())
        , versionOption(parser.addVersionOption())
    {
    }

    QCommandLineParser parser;
    const QCommandLineOption helpOption;
    const QCommandLineOption versionOption;
    std::vector<Option> options;
    bool exitRequested = false;
};

KyCommandLineParser::KyCommandLineParser(const QString &applicationDescription)
    : d(std::make_unique<Private>())
{
    d->parser.setApplicationDescription(applicationDescription);
}

KyCommandLineParser::~KyCommandLineParser() = default;

bool KyCommandLineParser::addOption(int type, KyCommandLineOptionHandlerAbstract *handler,
                                    const QStringList &names, const QString &description,
                                    const QString &valueName, const QString &defaultValue)
{
    std::unique_ptr<KyCommandLineOptionHandlerAbstract> owned(handler);
    QCommandLineOption option(names, description, valueName, defaultValue);
    // QCommandLineParser refuses a name clash or an option without a valid name.
    if (!d->parser.addOption(option))
        return false;
    d->options.push_back(Option{type, option, std::move(owned)});
    return true;
}

void KyCommandLineParser::addPositionalArgument(const QString &name, const QString &description,
                                                const QString &syntax)
{
    d->parser.addPositionalArgument(name, description, syntax);
}

bool KyCommandLineParser::process(const QStringList &arguments)
{
    d->exitRequested = false;
    if (!d->parser.parse(arguments)) {
        qWarning().noquote() << d->parser.errorText();
        return false;
    }
    if (d->parser.isSet(d->helpOption)) {
        printToStdout(d->parser.helpText());
        d->exitRequested = true;
        return true;
    }
    if (d->parser.isSet(d->versionOption)) {
        printToStdout(QCoreApplication::applicationName() + QLatin1Char(' ')
                      + QCoreApplication::applicationVersion() + QLatin1Char('\n'));
        d->exitRequested = true;
        return true;
    }
    for (const Option &entry : d->options) {
        if (entry.handler && d->parser.isSet(entry.option))
            entry.handler->optionUsed(entry.option.names().constFirst(), d->parser.values(entry.option));
    }
    return true;
}

bool KyCommandLineParser::exitRequested() const
{
    return d->exitRequested;
}

QString KyCommandLineParser::errorText() const
{
    return d->parser.errorText();
}

QString KyCommandLineParser::helpText() const
{
    return d->parser.helpText();
}

bool KyCommandLineParser::isSet(int type) const
{
    for (const Option &entry : d->options) {
        if (entry.type == type && d->parser.isSet(entry.option))
            return true;
    }
    return false;
}

QStringList KyCommandLineParser::values(int type) const
{
    QStringList given;
    QStringList defaults;
    for (const Option &entry : d->options) {
        if (entry.type != type)
            continue;
        if (d->parser.isSet(entry.option))
            given << d->parser.values(entry.option);
        else
            defaults << entry.option.defaultValues();
    }
    return isSet(type) ? given : defaults;
}

QStringList KyCommandLineParser::positionalArguments() const
{
    return d->parser.positionalArguments();
}
