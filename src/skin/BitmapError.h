#pragma once

#include <stdexcept>
#include <string>

// Image data that can't be used: not a BMP file, damaged, or beyond the size any skin needs.
class BitmapError : public std::runtime_error
{
public:
    BitmapError() : std::runtime_error("Bitmap image is not valid") {}
    explicit BitmapError(const std::string &what) : std::runtime_error(what) {}
};
