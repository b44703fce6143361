// Every fuzz target starts as the programs do: Qt's own warnings about odd input stay out
// of the logs, which then show only what the targets themselves find.
#include "skin/QuietMessages.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    InstallQuietMessageHandler();
    return 0;
}
