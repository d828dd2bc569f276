#include "KyCacheMonitoringInterface.h"

KyCacheMonitoringInterface::KyCacheMonitoringInterface(QObject *parent)
    : QObject(parent)
{
}

KyCacheMonitoringInterface::~KyCacheMonitoringInterface() = default;
