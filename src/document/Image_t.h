#pragma once

#include "document/FileStamp.h"
#include "skin/Bitmap.h"

#include <QByteArray>
#include <QString>

#include <optional>

// One image slot of the open document: the tile strip (kind 0) or the background (kind 1).
// A slot has no image, an external image (Bitmap and FileName), or an embedded one
// (Bitmap, Imbedded, no FileName); Imbedded is true only while there is a Bitmap.
struct Image_t
{
    QString FileName; // the key's text from an opened skin, or a full path from a dialog
    std::optional<::Bitmap> Bitmap;
    bool Imbedded = false;
    quint8 Kind = 0;
    QByteArray KeyName;   // the slot's key in section SKIN
    qint32 TileCount = 0; // Bitmap's width divided by its height
    // The opened file holds a block for this slot whose image could not be read; saving
    // over the file drops it.
    bool UnreadBlock = false;
    // Its marker's line counted from the end of the text: the block stays behind the text
    // whatever the text's lines become. And why, when its data is no bitmap.
    int UnreadLine = 0;
    QString UnreadProblem;
    // The file that the image was read or converted from, as it was then, so that the slot
    // can follow its changes; no path for an image that only the skin file holds.
    FileStamp Source;
    QByteArray ConvertedFrom;  // the format of a source that was converted ("PNG")
    bool AlphaDropped = false; // the source has pixels that aren't opaque
    QString SourceProblem;     // why the source could not be read again when it changed
};
