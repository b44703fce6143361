// The recovery file's reader on any bytes: contents or nothing, never a crash, a hang or a
// reservation that the bytes don't back. What it reads, written again, reads as the same
// contents, so that a restored copy that is kept again restores the same work.
#include "document/RecoveryFile.h"

#include <cstdlib>

namespace {

bool sameSlot(const Image_t &a, const Image_t &b)
{
    return a.FileName == b.FileName && a.Imbedded == b.Imbedded && a.UnreadBlock == b.UnreadBlock &&
           a.Bitmap.has_value() == b.Bitmap.has_value() &&
           (!a.Bitmap || a.Bitmap->toBmp() == b.Bitmap->toBmp());
}

// By what they mean: an invalid time, say, is written back in a form of its own.
bool same(const RecoveryFile::Contents &a, const RecoveryFile::Contents &b)
{
    return a.written == b.written && a.state.fileName == b.state.fileName &&
           a.state.lines == b.state.lines && a.state.stamp == b.state.stamp &&
           sameSlot(a.state.imageSlots[0], b.state.imageSlots[0]) &&
           sameSlot(a.state.imageSlots[1], b.state.imageSlots[1]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto contents = RecoveryFile::decode(
        QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    if (!contents)
        return 0;
    const auto again =
        RecoveryFile::decode(RecoveryFile::encode(contents->state, contents->written));
    if (!again || !same(*contents, *again))
        std::abort();
    return 0;
}
