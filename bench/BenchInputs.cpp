#include "BenchInputs.h"

#include <random>

namespace BenchInputs {

const QByteArray &randomBytes()
{
    static const QByteArray bytes = [] {
        std::mt19937 random(1234);
        QByteArray b(DataSize, Qt::Uninitialized);
        for (char &c : b)
            c = static_cast<char>(random());
        return b;
    }();
    return bytes;
}

const QByteArray &blockText()
{
    static const QByteArray text = [] {
        const QByteArray plain = randomBytes().toBase64();
        QByteArray t;
        t.reserve(plain.size() + plain.size() / 32 + 4);
        for (qsizetype at = 0; at < plain.size(); at += 64)
            t += plain.mid(at, 64) + "\r\n";
        return t;
    }();
    return text;
}

} // namespace BenchInputs
