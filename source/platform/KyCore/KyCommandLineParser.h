#pragma once

#include "kycore_export.h"
#include "KyCommandLineParserAbstract.h"

#include <memory>

// The program's command-line parser over QCommandLineParser, with "--help"
// and "--version". Unlike QCommandLineParser::process it never ends the
// process: the host decides what to do after process() returns.
class KYCORE_EXPORT KyCommandLineParser : public KyCommandLineParserAbstract
{
public:
    explicit KyCommandLineParser(const QString &applicationDescription = QString());
    ~KyCommandLineParser() override;

    bool addOption(int type, KyCommandLineOptionHandlerAbstract *handler, const QStringList &names,
                   const QString &description, const QString &valueName,
                   const QString &defaultValue) override;
    void addPositionalArgument(const QString &name, const QString &description,
                               const QString &syntax = QString());

    // arguments: the full command line, program name first. On "--help" or
    // "--version" prints the text to standard output, calls no handler,
    // returns true and sets exitRequested. On a parse error (an unknown
    // option, a missing value) writes errorText as a warning and returns
    // false. Otherwise calls the handler of every given option, in
    // registration order, and returns true.
    bool process(const QStringList &arguments);
    bool exitRequested() const;
    QString errorText() const;
    QString helpText() const;

    bool isSet(int type) const override;
    QStringList values(int type) const override;
    QStringList positionalArguments() const override;

private:
    struct Private;
    std::unique_ptr<Private> const d;
};
