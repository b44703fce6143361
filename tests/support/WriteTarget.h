#pragma once

#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

// What a program may be told to write onto, made in a folder of a test's own, for tests
// that every kind is written as it must be: files replaced whole, links kept, devices and
// FIFOs written through and never replaced, a folder refused.
class WriteTarget
{
public:
    enum Kind
    {
        NewName,
        RegularFile,
        LinkToFile,
        FifoWithReader,
        NullDevice, // takes every byte
        FullDevice, // takes none: "No space left on device"
        Folder
    };

    static std::vector<Kind> kinds();
    static std::string name(Kind kind);

    // Makes one named "target" (a link's file "file") in `folder`; skipReason() says why
    // it can't be made here.
    WriteTarget(Kind kind, const QString &folder);
    ~WriteTarget();
    WriteTarget(const WriteTarget &) = delete;
    WriteTarget &operator=(const WriteTarget &) = delete;

    QString path() const { return m_path; }
    QString skipReason() const { return m_skipReason; }
    // Whether a write of a few bytes succeeds.
    bool takesBytes() const { return m_kind != FullDevice && m_kind != Folder; }
    // The content that was there before: what a failed write must leave.
    static QByteArray oldContent() { return "old content\n"; }

    // Empty when what is at the path is still of its kind, nothing else is in the folder,
    // and the file there holds `bytes` or the FIFO's reader got them; else what differs.
    // Reads the FIFO: call it once, after the write.
    QString check(const QByteArray &bytes) const;

private:
    QString typeProblem() const;

    Kind m_kind;
    QString m_folder;
    QString m_path;
    QString m_skipReason;
    int m_fifoReader = -1;
};
