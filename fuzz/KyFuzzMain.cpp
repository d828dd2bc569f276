// The libFuzzer driver of one target; KY_FUZZ_ENTRY names its entry.
#include "KyFuzzEntries.h"

#include <QApplication>

#include <cstdlib>

namespace {

// Readers warn about most hostile inputs; printing millions of warnings would
// cost more than the reading. KY_FUZZ_VERBOSE=1 keeps them.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg) {
        fprintf(stderr, "%s\n", qPrintable(message));
        abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Fonts and colours need a GUI application; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIntValue("KY_FUZZ_VERBOSE") == 0)
        qInstallMessageHandler(quietMessages);
    new QApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return KY_FUZZ_ENTRY(data, size);
}
