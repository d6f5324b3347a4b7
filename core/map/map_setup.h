#pragma once

#include <QString>

class MapModel;

// The municipality map as the program shows it: five layers from the data folder, the
// municipalities coloured by department, towns and capitals labelled, detail layers shown from
// their scale on, the whole country asked for.
// False, with nothing added, when the folder cannot be connected. A missing or damaged dataset
// throws MapError and leaves the layers added before it.
bool setUpMunicipalityMap(MapModel& map, const QString& dataFolder);

// The municipalities' fill by the department field, lakes and salt flats in their own colours.
void SetDepartmentRenderer(MapModel& map);
// Town and capital names, and the municipalities' names inside them, each at its font's size on
// screen at every zoom.
void SetLabelRenderers(MapModel& map);
