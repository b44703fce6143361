#pragma once

#include "model/SkinFinding.h"

#include <ostream>

// Readable failure messages for findings in GoogleTest.
inline void PrintTo(const SkinFinding &finding, std::ostream *os)
{
    static const char *const severities[] = {"error", "warning", "ok"};
    *os << '{' << finding.line << ' ' << severities[finding.severity] << " \""
        << finding.message.toStdString() << "\" key \"" << finding.key.toStdString() << "\"}";
}
