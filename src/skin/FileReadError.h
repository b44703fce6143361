#pragma once

#include <stdexcept>
#include <string>

// A file that exists but can't be read, with the path and the system's reason.
class FileReadError : public std::runtime_error
{
public:
    explicit FileReadError(const std::string &what) : std::runtime_error(what) {}
};
