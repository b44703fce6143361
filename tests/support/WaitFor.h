#pragma once

#include <functional>

// Generous: the tests also run under the sanitizers on a shared machine. A wait whose
// condition comes true returns at once, so the bound costs a passing test nothing.
constexpr int WaitTimeout = 20000; // ms

// Runs the event loop until `condition` holds or WaitTimeout has passed; tells whether it holds.
bool waitFor(const std::function<bool()> &condition);
