#pragma once

#include <QByteArray>

#include <utility>

// A file or an empty folder named by the system's bytes, removed when this goes, also when
// a test stops early: a QTemporaryDir can't remove names that are no UTF-8.
class RemovedAtEnd
{
public:
    explicit RemovedAtEnd(QByteArray path) : m_path(std::move(path)) {}
    ~RemovedAtEnd();
    RemovedAtEnd(const RemovedAtEnd &) = delete;
    RemovedAtEnd &operator=(const RemovedAtEnd &) = delete;

    const QByteArray &path() const { return m_path; }

private:
    QByteArray m_path;
};
