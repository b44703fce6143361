#include "skin/TrueColorRows.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

// Every level gives the qRgb of each pixel for every width around the kernels' steps, from
// a row of exactly its pixels' bytes, so that the sanitizers catch a read past it.
TEST(TrueColorRows, EveryLevelGivesThePixelsOfTheRow)
{
    std::mt19937 random(3);
    for (const int bytesPerPixel : {3, 4}) {
        for (int width = 0; width < 70; ++width) {
            std::vector<uchar> row(static_cast<std::size_t>(width * bytesPerPixel));
            for (uchar &b : row)
                b = static_cast<uchar>(random());
            std::vector<QRgb> expected(static_cast<std::size_t>(width));
            for (int x = 0; x < width; ++x) {
                const uchar *pixel = row.data() + x * bytesPerPixel;
                expected[static_cast<std::size_t>(x)] = qRgb(pixel[2], pixel[1], pixel[0]);
            }
            for (const SimdLevel level : {SimdLevel::Scalar, SimdLevel::Ssse3, SimdLevel::Avx2}) {
                std::vector<QRgb> pixels(static_cast<std::size_t>(width));
                ConvertTrueColorRow(level, row.data(), bytesPerPixel, pixels.data(), width);
                ASSERT_EQ(pixels, expected) << bytesPerPixel << " bytes, width " << width
                                            << ", level " << static_cast<int>(level);
            }
        }
    }
}
