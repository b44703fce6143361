#include "app/CheckCommand.h"

#include "app/CheckFormat.h"
#include "app/CheckOptions.h"
#include "app/OrderedPool.h"
#include "app/SkinCheck.h"
#include "app/SkinFileList.h"

#include <QIODevice>
#include <QJsonArray>

#include <algorithm>

namespace {

// A stream of the report; the first write that fails ends it. What it is given is passed
// on once `gathered` bytes have come, or at flush(): one system call per file would make
// the writing of a pack's report the part that the threads wait for.
class Report
{
public:
    explicit Report(QIODevice &device, qsizetype gathered = 0)
        : m_device(device), m_gathered(gathered)
    {}

    void write(const QByteArray &bytes)
    {
        m_pending += bytes;
        if (m_pending.size() >= m_gathered)
            flush();
    }
    void flush()
    {
        if (!m_failed && !m_pending.isEmpty() && m_device.write(m_pending) != m_pending.size())
            m_failed = true;
        m_pending.resize(0);
    }
    bool failed() const { return m_failed; }
    QString errorString() const { return m_device.errorString(); }

private:
    QIODevice &m_device;
    const qsizetype m_gathered;
    QByteArray m_pending;
    bool m_failed = false;
};

// A pipe's buffer on Linux.
constexpr qsizetype ReportChunk = qsizetype{64} << 10;

} // namespace

int CheckCommand::run(const QByteArrayList &arguments, QIODevice *in, QIODevice &out,
                      QIODevice &err)
{
    Report report(out, ReportChunk);
    Report errors(err);
    const CheckOptions options = CheckOptions::parse(arguments);
    switch (options.action) {
    case CommandLine::Help:
    case CommandLine::Version:
        report.write(options.text.toUtf8());
        report.flush();
        return report.failed() ? SkinCheck::Failed : SkinCheck::AllOk;
    case CommandLine::UsageError:
        errors.write(options.text.toUtf8());
        return SkinCheck::Failed;
    case CommandLine::Run:
        break;
    }

    const SkinFileList list(options.paths, options.recursive);
    int exitCode = SkinCheck::AllOk;
    QJsonArray results;
    OrderedPool<SkinCheck::FileReport>::run(
        list.entries().size(), options.jobs,
        [&](qsizetype i) {
            const SkinFileList::Entry &entry = list.entries()[i];
            return entry.error.isEmpty() ? SkinCheck::checkFile(entry.path, options, in)
                                         : SkinCheck::failure(entry.path, entry.error);
        },
        [&](SkinCheck::FileReport &&file) {
            // What goes to standard error keeps its place among the report's lines.
            if (!file.err.isEmpty()) {
                report.flush();
                errors.write(file.err);
            }
            report.write(file.out);
            // A folder that can't be read is told on standard error only: it is no skin file.
            if (options.format == CheckFormat::Json && !file.json.isEmpty())
                results.append(file.json);
            exitCode = std::max<int>(exitCode, file.status);
        },
        [&] { report.flush(); });
    if (options.format == CheckFormat::Json)
        report.write(SkinCheck::jsonReport(results));
    report.flush();
    if (report.failed()) {
        errors.write(
            "tarnby-skin-check: cannot write the report: " + report.errorString().toUtf8() + '\n');
        return SkinCheck::Failed;
    }
    return exitCode;
}
