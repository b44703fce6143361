#include "app/CEscaped.h"

QByteArray cEscaped(QByteArrayView bytes)
{
    constexpr char Hex[] = "0123456789abcdef";
    QByteArray escaped;
    escaped.reserve(bytes.size());
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '\n':
            escaped += "\\n";
            break;
        case '\r':
            escaped += "\\r";
            break;
        case '\t':
            escaped += "\\t";
            break;
        case '\\':
            escaped += "\\\\";
            break;
        default:
            if (u < 0x20 || u == 0x7f)
                escaped.append("\\x").append(Hex[u >> 4]).append(Hex[u & 0xf]);
            else
                escaped += c;
        }
    }
    return escaped;
}
