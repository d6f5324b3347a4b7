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
    // The pages are few and small: one renderer holds them all, instead of one process each.
    addFlag(flags, "--renderer-process-limit", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
}
