#pragma once

// The program's start: one instance per user, the splash while the main window
// is built, then the event loop until the main window closes.
struct StartupOptions {
    int splashPauseMs = 2000;
};

int runRuvel(int argc, char** argv, const StartupOptions& options = {});
