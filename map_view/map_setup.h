#pragma once

#include <QString>

class MapControl;

// The municipality map as the program shows it: five layers from the data folder, the
// municipalities coloured by department, towns and capitals labelled, the whole country shown.
// False, with nothing added, when the folder cannot be connected. A missing or damaged dataset
// throws MapError and leaves the layers added before it.
bool setUpMunicipalityMap(MapControl& map, const QString& dataFolder);

// The municipalities' fill by the department field, lakes and salt flats in their own colours.
void SetDepartmentRenderer(MapControl& map);
// Town and capital names; their heights are fixed in map units from the extent shown now.
void SetLabelRenderers(MapControl& map);
