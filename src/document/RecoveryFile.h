#pragma once

#include "document/SkinDocument.h"

#include <QByteArray>
#include <QDateTime>

#include <optional>

// The contents of a crash recovery file: the document's whole state, the images with the
// bytes of their BMP files, external ones too, so that a restore loses nothing even when
// an image file is gone meanwhile, and the time it was written.
namespace RecoveryFile {

struct Contents
{
    SkinDocument::State state;
    QDateTime written;
};

QByteArray encode(const SkinDocument::State &state, const QDateTime &written);

// The contents of `bytes`, or nothing when they are no complete recovery file of this
// format, or an image in them can't be read. Times come as the instants they stand for, in
// UTC.
std::optional<Contents> decode(const QByteArray &bytes);

} // namespace RecoveryFile
