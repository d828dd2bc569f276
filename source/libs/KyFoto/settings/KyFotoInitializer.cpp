#include "KyFotoInitializer.h"

#include "KyCommandLineOptionHandlerBrannock.h"
#include "KyCommandLineParserAbstract.h"
#include "KyDirectoryConfig.h"
#include "KyFaceDetection.h"
#include "KyFotoSettings.h"
#include "KyFotoSourceControllerRegistry.h"
#include "KyImageLoader.h"
#include "KyImageLoaderConfig.h"
#include "KyMediaLoader.h"

#include <QFileInfo>

namespace {
// The option's number in the program-wide option numbering.
constexpr int fotoInitializerBrannockOption = 3;
} // namespace

KyFotoInitializer KyFotoInitializer::me;

KyFotoInitializer::KyFotoInitializer() = default;

KyFotoInitializer::~KyFotoInitializer() = default;

void KyFotoInitializer::addCommandLineOptionHandlers(KyCommandLineParserAbstract *parser)
{
    const QStringList names{QStringLiteral("e"), QStringLiteral("E"), QStringLiteral("mx")};
    parser->addOption(fotoInitializerBrannockOption, new KyCommandLineOptionHandlerBrannock, names,
                      QStringLiteral("Determines the base folder for our exchange with Brannock."),
                      QStringLiteral("Brannock Base Folder"), QString());
}

// The photo library's action factory and the URL cache of the online
// services are not part of this build; their steps come with them.
void KyFotoInitializer::setup(KyInitializerOption options)
{
    KyImageLoaderConfig::setConfigFile(
        QFileInfo(KyDirectoryConfig::instance()->resource(QStringLiteral("imageloader.xml"), false)));
    KyMediaLoader::instance();
    if (options.testFlag(KyInitializerCreateFaceDetection))
        KyFaceDetection::instance();
    KyImageLoader::instance()->setFlag(KyImageLoader::PREFER_EXIF_THUMBNAIL,
                                       KyFotoSettings::instance()->preferExifThumbnail());
    KyFotoSourceControllerRegistry::instance();
}

// The face databases that are closed here and the URL cache whose list is
// written here are not part of this build.
void KyFotoInitializer::teardown()
{
}
