#include "KyCommandLineParserAbstract.h"

KyCommandLineParserAbstract::KyCommandLineParserAbstract() = default;

KyCommandLineParserAbstract::~KyCommandLineParserAbstract() = default;
