#pragma once

// Qt ends a program with an abort when it can start no window system (no display, a
// platform that isn't there), and says why only in its log, which the programs keep quiet.
// Installed while the application object is made, this message handler turns that end
// into one line on standard error, "PROGRAM: cannot start the window system: REASON", and
// exit status 2. The reason is Qt's first word on its platform ("could not connect to
// display"), else the words it ends with. Every other message is dropped, as the quiet
// handler drops them; install that one again once the application object is made.
void InstallWindowSystemStartHandler(const char *program);
