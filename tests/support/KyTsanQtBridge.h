#pragma once

class QEvent;
class QObject;

// ThreadSanitizer build only: the test application calls this for every
// event it hands to a receiver, in whichever thread that happens.
void kyTsanEventDelivered(QObject *receiver, QEvent *event);
