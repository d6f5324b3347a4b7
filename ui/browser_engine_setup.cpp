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
    // Nothing here needs OpenGL: the map is drawn with QPainter and the pages are small. Without
    // it no GPU process starts and no GL driver loads into the window's process (on a desktop
    // without a GPU, Mesa's software driver alone brings some 40 MB with LLVM).
    addFlag(flags, "--disable-gpu");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
    // On X11 the web views' scene graph then draws in software. Measured only there: elsewhere
    // (offscreen, Wayland) the platform keeps its own choice.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool x11 = platform.startsWith("xcb") || (platform.isEmpty() && qEnvironmentVariableIsSet("DISPLAY") &&
                                                    !qEnvironmentVariableIsSet("WAYLAND_DISPLAY"));
    if (!x11 || qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION") || qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        return;
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    qputenv("QT_QUICK_BACKEND", "software");
}
