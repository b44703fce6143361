#pragma once

#include <QByteArray>
#include <QByteArrayView>

// What a line of a program's report echoes, a file's name or text from a file, written so
// that it can neither end the line (and so forge the next one) nor drive the terminal: a
// control byte (0x00 to 0x1F, 0x7F) as a C escape, "\n", "\r", "\t" or "\xHH" (two lower-case
// hex digits), and "\" as "\\", so that the escaped text reads back exactly. Every other byte
// is kept, so a name that is no UTF-8 keeps its bytes.
QByteArray cEscaped(QByteArrayView bytes);
