#include "support/WaitFor.h"

#include <QtCore/qtestsupport_core.h>

bool waitFor(const std::function<bool()> &condition)
{
    return QTest::qWaitFor(condition, WaitTimeout);
}
