#include "KyCommandLineOptionHandlerAbstract.h"

KyCommandLineOptionHandlerAbstract::KyCommandLineOptionHandlerAbstract() = default;

KyCommandLineOptionHandlerAbstract::~KyCommandLineOptionHandlerAbstract() = default;

void KyCommandLineOptionHandlerAbstract::optionUsed(const QString &option, const QStringList &values)
{
    if (values.isEmpty()) {
        optionUsed(option);
        return;
    }
    for (const QString &value : values)
        optionUsed(value);
}
