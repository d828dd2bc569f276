#pragma once

#include "kycore_export.h"

#include <QFlags>

class KyCommandLineParserAbstract;

// Bits a host program passes to every library's setup.
enum KyInitializerOptionFlag : unsigned int {
    KyInitializerNoOption = 0x00,
    KyInitializerOption01 = 0x01,
    KyInitializerOption02 = 0x02,
    KyInitializerOption04 = 0x04,
    KyInitializerLoadTradePartner = 0x08,   // order-server library loads the trade partner at start
    KyInitializerCreateFaceDetection = 0x10 // photo library starts face detection at start
};
Q_DECLARE_FLAGS(KyInitializerOption, KyInitializerOptionFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(KyInitializerOption)

// Base of the one start-up object each library holds as a static `me`.
// Its constructor runs while the library is loaded and registers it with
// KyInitializer; the host then calls the three steps once each, in order.
class KYCORE_EXPORT KyInitializerAbstract
{
public:
    KyInitializerAbstract();
    virtual ~KyInitializerAbstract();

    KyInitializerAbstract(const KyInitializerAbstract &) = delete;
    KyInitializerAbstract &operator=(const KyInitializerAbstract &) = delete;

    virtual void addCommandLineOptionHandlers(KyCommandLineParserAbstract *parser);
    virtual void setup(KyInitializerOption options) = 0;
    virtual void teardown();
};
