#include "map_view/map_control.h"

MapControl::MapControl(QWidget* parent) : QWidget(parent) {}
