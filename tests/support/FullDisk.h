#pragma once

#include <QString>

// A small tmpfs of its own at `folder`, which it creates, for a disk that fills up; only
// root may mount one, so tests skip where mounted() is false, and say so.
class FullDisk
{
public:
    explicit FullDisk(const QString &folder);
    ~FullDisk();
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    bool mounted() const { return m_mounted; }

    // Takes every free byte with a file of its own, "filler".
    void fill() const;
    // Gives back `bytes` of what fill() took.
    void release(qint64 bytes) const;

private:
    QString m_folder;
    bool m_mounted = false;
};
