#include "ui/browser_engine_setup.h"

#include <QByteArray>
#include <QtGlobal>

#include <unistd.h>

namespace {

void addFlag(QByteArray& flags, const QByteArray& name, const QByteArray& value = {})
{
    if (flags.contains(name))
        return;
    flags += ' ' + name + (value.isEmpty() ? QByteArray() : '=' + value);
}

} // namespace

void prepareBrowserEngine()
{
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (geteuid() == 0)
        addFlag(flags, "--no-sandbox");
    // The zygote exists to start sandboxed renderers; without the sandbox it only holds memory.
    if (flags.contains("--no-sandbox"))
        addFlag(flags, "--no-zygote");
    // The pages are few, small and local: one renderer holds them all, instead of one process
    // each, and the engine keeps the smaller caches it keeps on low-memory machines.
    addFlag(flags, "--renderer-process-limit", "1");
    addFlag(flags, "--enable-low-end-device-mode");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
}
