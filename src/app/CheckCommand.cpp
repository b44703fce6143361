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

// A stream of the report; the first write that fails ends it.
class Report
{
public:
    explicit Report(QIODevice &device) : m_device(device) {}

    void write(const QByteArray &bytes)
    {
        if (!m_failed && m_device.write(bytes) != bytes.size())
            m_failed = true;
    }
    bool failed() const { return m_failed; }
    QString errorString() const { return m_device.errorString(); }

private:
    QIODevice &m_device;
    bool m_failed = false;
};

} // namespace

int CheckCommand::run(const QByteArrayList &arguments, QIODevice *in, QIODevice &out,
                      QIODevice &err)
{
    Report report(out);
    Report errors(err);
    const CheckOptions options = CheckOptions::parse(arguments);
    switch (options.action) {
    case CommandLine::Help:
    case CommandLine::Version:
        report.write(options.text.toUtf8());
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
            errors.write(file.err);
            report.write(file.out);
            // A folder that can't be read is told on standard error only: it is no skin file.
            if (options.format == CheckFormat::Json && !file.json.isEmpty())
                results.append(file.json);
            exitCode = std::max<int>(exitCode, file.status);
        });
    if (options.format == CheckFormat::Json)
        report.write(SkinCheck::jsonReport(results));
    if (report.failed()) {
        errors.write(
            "tarnby-skin-check: cannot write the report: " + report.errorString().toUtf8() + '\n');
        return SkinCheck::Failed;
    }
    return exitCode;
}
