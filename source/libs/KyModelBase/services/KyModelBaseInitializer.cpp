#include "KyModelBaseInitializer.h"

#include "KyCommandLineOptionHandlerReleaseArtworkRestrictions.h"
#include "KyCommandLineParserAbstract.h"
#include "KyConfiguredArticleVariantRegistry.h"
#include "KyProductCheckerRegistry.h"

namespace {
// The option's number in the program-wide option numbering.
constexpr int kReleaseArtworkRestrictionsOption = 30;
} // namespace

KyModelBaseInitializer KyModelBaseInitializer::me;

KyModelBaseInitializer::KyModelBaseInitializer() = default;

KyModelBaseInitializer::~KyModelBaseInitializer() = default;

void KyModelBaseInitializer::addCommandLineOptionHandlers(KyCommandLineParserAbstract *parser)
{
    parser->addOption(kReleaseArtworkRestrictionsOption, new KyCommandLineOptionHandlerReleaseArtworkRestrictions,
                      {QStringLiteral("rar")}, QStringLiteral("Release control artwork restriction."), QString(),
                      QString());
}

void KyModelBaseInitializer::setup(KyInitializerOption)
{
    // From here on box styles are checked against the configured variants.
    KyProductCheckerRegistry::instance()->registerChecker(KyConfiguredArticleVariantRegistry::instance());
}

void KyModelBaseInitializer::teardown()
{
}
