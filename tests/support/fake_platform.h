/*
 * Test doubles for the platform services the main window uses. The connection probe answers at
 * once with a fixed result and counts its checks, and the opener records every address it is
 * given. fakePlatform builds a Platform from them, with a recording browser and dialog hooks that
 * do nothing.
 */
#pragma once

#include "ui/platform.h"
#include "tests/support/recording_browser.h"

#include <QList>
#include <QUrl>

class FixedConnectionProbe : public ConnectionProbe {
public:
    explicit FixedConnectionProbe(bool connected) : connected_(connected) {}
    // Calls done before returning, so a test sees the answer without running the event loop.
    void check(QObject*, std::function<void(bool)> done) override
    {
        ++checks;
        done(connected_);
    }
    int checks = 0;

private:
    bool connected_;
};

class RecordingOpener : public DocumentOpener {
public:
    bool open(const QUrl& address) override
    {
        opened << address;
        // Addresses that are not local files always succeed; local files succeed only while
        // opensLocalFiles is true.
        return address.scheme() != QStringLiteral("file") || opensLocalFiles;
    }
    QList<QUrl> opened;
    bool opensLocalFiles = true; // false: a desktop without a PDF viewer
};

// A platform with no network, no desktop and no browser engine.
inline Platform fakePlatform(std::shared_ptr<FixedConnectionProbe> probe = std::make_shared<FixedConnectionProbe>(true),
                             std::shared_ptr<RecordingOpener> opener = std::make_shared<RecordingOpener>())
{
    return Platform{probe, opener, [](QWidget* parent) -> BrowserWidget* { return new RecordingBrowser(parent); },
                    [](QWidget*, const QString&) { return QString(); },
                    [](QWidget*, const QString&, std::function<void(QPrinter&)>, std::function<void()>) {}, nullptr};
}
