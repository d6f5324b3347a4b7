#pragma once

#include "ui/main_window.h"
#include "tests/sheets/fake_panel_host.h"
#include "tests/support/modal_watcher.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

// A complete small program folder inside a root folder that a test watches as a whole, so that
// a file written beside the program folder is seen too:
//   root/programa/   bases/ (a five-layer map, agricola.verid, alcaldes.verid), clima/010101.html,
//                    calendarios/010101.png, pdms/010101.pdf
// The record files hold 010101 (the pages' code), 050102 (a municipality whose name has quotes)
// and 0803xx (municipalities a test may add to the map with damaged polygons).
class BadInputScene {
public:
    BadInputScene();
    ~BadInputScene();

    QString root() const { return root_.path(); }
    QString program() const { return root_.path() + QStringLiteral("/programa/"); }
    QString file(const QString& relative) const { return program() + relative; }

    // Writes bytes over a file of the program folder, creating its folder.
    void put(const QString& relative, const QByteArray& bytes) const;
    void remove(const QString& relative) const;
    // Takes write permission away; given back when the scene ends, so that it can be removed.
    void makeReadOnly(const QString& relative);

private:
    QTemporaryDir root_;
    QStringList readOnly_;
};

// The panel loader on the scene, with a fake window that notes what it was asked to do.
class SceneHost : public FakePanelHost {
public:
    explicit SceneHost(const BadInputScene& scene) { folder = scene.program(); }
};

// The main window on the scene, headless, with every message box noted and closed.
class SceneWindow {
public:
    explicit SceneWindow(const BadInputScene& scene) : SceneWindow(scene.program()) {}
    explicit SceneWindow(const QString& programFolder);
    // Shows the window: its first showing builds the map from bases/.
    void start();
    // Sets the selector's text as a pick does; when something is found, waits for the panel load.
    void select(const QString& name);
    // Drives a few more events, the track bar to the whole map last: the window must still answer them.
    void goOn();

    TBase& window() { return *window_; }
    QStringList reports() const { return modals_.texts; }
    QString agriculturalTitle() const;

private:
    ModalWatcher modals_;
    std::unique_ptr<TBase> window_;
};
