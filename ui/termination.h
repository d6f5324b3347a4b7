#pragma once

// SIGTERM and SIGINT end the event loop, so the window closes as if the user had closed it.
void quitOnTerminationSignals();
