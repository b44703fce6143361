#include "skin/TrueColorRows.h"

namespace {

int convertedByKernel(SimdLevel level, const uchar *in, QRgb *out, int width)
{
#if defined(__x86_64__) || defined(__i386__)
    switch (UsableSimdLevel(level)) {
    case SimdLevel::Avx2:
        return ConvertBgr24Avx2(in, out, width);
    case SimdLevel::Ssse3:
        return ConvertBgr24Ssse3(in, out, width);
    case SimdLevel::Scalar:
        break;
    }
#else
    (void)level;
    (void)in;
    (void)out;
    (void)width;
#endif
    return 0;
}

} // namespace

void ConvertTrueColorRow(SimdLevel level, const uchar *in, int bytesPerPixel, QRgb *out, int width)
{
    int x = bytesPerPixel == 3 ? convertedByKernel(level, in, out, width) : 0;
    for (in += qsizetype{x} * bytesPerPixel; x < width; ++x, in += bytesPerPixel)
        out[x] = qRgb(in[2], in[1], in[0]);
}
