// Panel handlers of the main window. (Placeholder until the panels land.)
#include "app/map.h"

void TBase::wirePanelEvents() {}
void TBase::LoadPanels() {}
void TBase::cxButton13Click() {}
void TBase::cxButton14Click() {}
void TBase::cxSpreadSheet2MouseDown(Qt::MouseButton) {}
void TBase::cxSpreadSheet6MouseDown(Qt::MouseButton) {}
void TBase::Copiar1Click() {}
