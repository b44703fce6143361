#include "support/RemovedAtEnd.h"

#include <cstdio>

RemovedAtEnd::~RemovedAtEnd()
{
    std::remove(m_path.constData());
}
