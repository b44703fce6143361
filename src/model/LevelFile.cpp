#include "model/LevelFile.h"

#include "skin/FileBytes.h"

#include <QFile>
#include <QFileInfo>

#include <exception>

using namespace Qt::StringLiterals;

namespace LevelFile {

namespace {

constexpr QByteArrayView Squares = "#@+$*.-_ ";

bool isSquare(char c)
{
    return Squares.contains(c);
}

// A row starts with a square's character after any spaces; a line of spaces is none.
bool isRow(const QByteArray &line)
{
    const QByteArray trimmed = line.trimmed();
    return !trimmed.isEmpty() && isSquare(trimmed.front());
}

bool isTitle(const QByteArray &line)
{
    return line.startsWith("Title:");
}

int menOf(const QList<QByteArray> &rows)
{
    int men = 0;
    for (const QByteArray &row : rows)
        men += static_cast<int>(row.count('@') + row.count('+'));
    return men;
}

class Parser
{
public:
    Result run(const QByteArray &text)
    {
        const QList<QByteArray> lines = text.split('\n');
        for (qsizetype i = 0; i < lines.size() && m_error.isEmpty(); ++i)
            take(lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i], int(i) + 1);
        if (m_error.isEmpty())
            endLevel();
        if (m_error.isEmpty() && m_levels.isEmpty())
            m_error = u"The file holds no level"_s;
        if (!m_error.isEmpty())
            return {{}, m_error};
        return {m_levels, {}};
    }

private:
    void take(const QByteArray &line, int number)
    {
        if (!line.startsWith(';') && isRow(line)) {
            takeRow(line, number);
            return;
        }
        endLevel();
        if (isTitle(line) && !m_levels.isEmpty() && !m_titled) {
            m_levels.last().setTitle(QString::fromUtf8(line.mid(6).trimmed()));
            m_titled = true;
        }
    }

    void takeRow(const QByteArray &line, int number)
    {
        const QByteArray row = trimmedEnd(line);
        for (const char c : row) {
            if (!isSquare(c)) {
                m_error = u"Line %1: \"%2\" is no square of a level"_s.arg(number).arg(
                    QString::fromLatin1(&c, 1));
                return;
            }
        }
        if (row.size() > MaxSide) {
            m_error = u"Line %1: a row is longer than %2 squares"_s.arg(number).arg(MaxSide);
            return;
        }
        if (m_rows.size() == MaxSide) {
            m_error = u"Level %1 has more than %2 rows"_s.arg(m_levels.size() + 1).arg(MaxSide);
            return;
        }
        m_rows.append(row);
    }

    void endLevel()
    {
        if (m_rows.isEmpty())
            return;
        const int number = static_cast<int>(m_levels.size()) + 1;
        const int men = menOf(m_rows);
        if (men == 0)
            m_error = u"Level %1 has no man"_s.arg(number);
        else if (men > 1)
            m_error = u"Level %1 has more than one man"_s.arg(number);
        else
            m_levels.append(Level(m_rows, u"Level %1"_s.arg(number)));
        m_rows.clear();
        m_titled = false;
    }

    static QByteArray trimmedEnd(const QByteArray &line)
    {
        qsizetype end = line.size();
        while (end > 0 && line[end - 1] == ' ')
            --end;
        return line.left(end);
    }

    QList<Level> m_levels;
    QList<QByteArray> m_rows;
    bool m_titled = false;
    QString m_error;
};

} // namespace

Result parse(const QByteArray &text)
{
    return Parser().run(text);
}

Result read(const QString &path)
{
    try {
        QFile file;
        if (!OpenFileForReading(file, path))
            return {{}, u"%1 doesn't exist"_s.arg(path)};
        if (file.size() > MaxFileSize)
            return {{},
                    u"%1 is too large for a level file: %2 bytes (at most 1 MiB)"_s.arg(path).arg(
                        file.size())};
        Result result = parse(ReadOpenFile(file, MaxFileSize, path));
        if (!result.error.isEmpty())
            result.error = path + u": "_s + result.error;
        return result;
    } catch (const std::exception &e) {
        return {{}, QString::fromStdString(e.what())};
    }
}

} // namespace LevelFile
