#pragma once

#include <QString>
#include <QUrl>

// The look that marks the active view's button.
inline constexpr char kActiveViewLook[] = "GlassOceans";

// The web map page and the address its scripts and styles are resolved against.
QString webMapPage();
QUrl webMapBaseAddress();

// The call that centres and marks the web map, e.g. GotoLatLng(-16.5000,-68.1400):
// a point as decimal separator whatever the user's locale, as the script expects.
QString gotoLatLngCall(double latitude, double longitude);
