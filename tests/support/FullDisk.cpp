#include "support/FullDisk.h"

#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <algorithm>

using namespace Qt::StringLiterals;

FullDisk::FullDisk(const QString &folder) : m_folder(folder)
{
    QDir().mkpath(folder);
    if (runningAsRoot())
        m_mounted = QProcess::execute(u"mount"_s, {u"-t"_s, u"tmpfs"_s, u"-o"_s, u"size=64k"_s,
                                                   u"tmpfs"_s, folder}) == 0;
}

FullDisk::~FullDisk()
{
    if (m_mounted)
        QProcess::execute(u"umount"_s, {m_folder});
}

void FullDisk::fill() const
{
    QFile filler(m_folder + u"/filler"_s);
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray block(512, 'x');
    while (filler.write(block) == block.size()) {
    }
    while (filler.write("x", 1) == 1) {
    }
}

void FullDisk::release(qint64 bytes) const
{
    QFile filler(m_folder + u"/filler"_s);
    filler.resize(std::max<qint64>(filler.size() - bytes, 0));
}
