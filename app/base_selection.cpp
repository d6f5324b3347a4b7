// Selection and web map handlers of the main window. (Placeholder until the selection lands.)
#include "app/map.h"

void TBase::wireSelectionEvents() {}
void TBase::cxComboBox1PropertiesEditValueChanged() {}
void TBase::cxButton12Click() {}
void TBase::cxButton8Click() {}
void TBase::cxButton9Click() {}
void TBase::RecenterWebMap() {}
void TBase::LoadWebMapPage() {}
