#pragma once

#include "core/map/bounds.h"
