#pragma once

// The browser engine's start-up flags, set before its first page: no sandbox under root (it refuses
// to start otherwise) and then no zygote either, and one renderer process shared by every web
// view of the window, with the caches of a low-memory machine; no OpenGL anywhere. Call it before
// the application object: the window system reads part of it when it starts.
void prepareBrowserEngine();
