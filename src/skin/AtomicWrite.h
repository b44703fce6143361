#pragma once

#include <QByteArrayView>
#include <QString>

// Makes `bytes` the whole content of the file at `path`: they go into a new file beside
// it, which replaces the old one only once every byte was written and reached the disk.
// Returns empty on success; otherwise the system's reason ("No space left on device"),
// and the old file, or the absence of one, is left as it was.
QString WriteFileAtomically(const QString &path, QByteArrayView bytes);
