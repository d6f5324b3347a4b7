#pragma once

#include "core/session/panel_host.h"
#include "core/sheets/table_step.h"

// Fills every data tab for the current municipality: the fact sheet, weather
// and calendar pages, the two documents, then the twelve tables, each from its
// record data file, and last brings "Datos Municipales" to the front.
class PanelLoader {
public:
    explicit PanelLoader(PanelHost& host) : host_(host) {}

    // Runs to its end, or stops at the first error, silently: what was done
    // stays, the later steps do not run. Never throws.
    void run();
    // The same load for tools that must tell a damaged file: the first error is thrown.
    void runOrThrow() { load(); }

private:
    void load();
    void loadWebPanels(const QString& code);
    void runTableSteps(const QString& code);

    PanelHost& host_;
    int row_ = 1; // the next sheet row; shared by the tables of one tab
};
