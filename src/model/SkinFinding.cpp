#include "model/SkinFinding.h"

#include <array>

namespace {

constexpr std::array<const char *, int(SkinFinding::Kind::Last) + 1> Codes = {
    "skin-missing",       "no-image",      "color-depth",       "image-width",     "too-many-tiles",
    "transparent-count",  "no-man",        "missing-key",       "out-of-range",    "long-line",
    "key-before-section", "no-equals",     "duplicate-section", "unknown-section", "no-key-name",
    "duplicate-key",      "value-comment", "not-a-number",      "wrong-section",   "unknown-key",
};

// A kind added without a code leaves a null at the end.
static_assert(Codes.back() != nullptr);

} // namespace

QLatin1StringView SkinFinding::code(Kind kind)
{
    return QLatin1StringView(Codes[std::size_t(kind)]);
}
