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

int CheckCommand::run(const QByteArrayList &arguments, QIODevice &out, QIODevice &err)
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
    errors.write(list.errors());
    int exitCode = list.errors().isEmpty() ? SkinCheck::AllOk : SkinCheck::Failed;
    QJsonArray results;
    OrderedPool<SkinCheck::FileReport>::run(
        list.files().size(), options.jobs,
        [&](qsizetype i) { return SkinCheck::checkFile(list.files()[i], options); },
        [&](SkinCheck::FileReport &&file) {
            errors.write(file.err);
            report.write(file.out);
            if (options.format == CheckFormat::Json)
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
