// Map handlers of the main window. (Placeholder until the map control lands.)
#include "app/map.h"

#include <QDir>

// Each handler from here down has an empty body, and mapWindowProc returns false for every event,
// so no event is marked as handled.
void TBase::wireMapEvents() {}
bool TBase::mapWindowProc(QEvent*) { return false; }
// True only when programFolder() followed directly by "bases" names an existing folder, so
// programFolder() must end in a separator for the test to look inside it.
bool TBase::BuildMap() { return QDir(programFolder() + QStringLiteral("bases")).exists(); }
void TBase::cxTrackBar1PropertiesChange() {}
void TBase::cxButton1Click() {}
void TBase::cxButton2Click() {}
void TBase::cxButton3Click() {}
void TBase::cxButton4Click() {}
void TBase::cxButton5Click() {}
void TBase::cxButton6Click() {}
void TBase::cxButton7Click() {}
void TBase::Map1DblClick() {}
void TBase::Map1MouseMove(int, int) {}
void TBase::Map1MouseDown(Qt::MouseButton, int, int) {}
void TBase::Map1BeforeLayerDraw(int) {}
void TBase::Map1AfterLayerDraw(int) {}
