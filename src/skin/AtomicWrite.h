#pragma once

#include <QByteArrayView>
#include <QString>

// Who may read a file that WriteFileAtomically writes.
enum class FileAccess
{
    Kept,     // a replaced file's owner, group and mode; a new file's as the umask gives
    OwnerOnly // only its owner, whatever the umask (0600): for private copies
};

// Makes `bytes` the whole content of the file at `path`, a link followed to the file it
// names. A regular file is replaced by a new file beside it once every byte was written
// and reached the disk, so that a failure leaves the old file as it was; the new one
// takes the old one's owner and group where the system allows, and its mode. A file with
// more than one link is written through itself, after the bytes reached a temporary
// sibling, so that every link sees them. Anything else that is there (a device, a FIFO)
// is written through its name, never replaced; a folder is an error.
// Returns empty on success; otherwise the system's reason ("No space left on device"),
// with the temporary file's name when it keeps the bytes that the file could not take.
QString WriteFileAtomically(const QString &path, QByteArrayView bytes,
                            FileAccess access = FileAccess::Kept);
