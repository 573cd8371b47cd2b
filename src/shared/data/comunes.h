#pragma once
// The shared data of the program: folders, language, geometry, palette, fonts, the
// fixed-capacity tables filled from the data files, the print buffer and the state that
// one window hands to another, defined in comunes.cpp. Code includes the part it uses.
#include "shared/data/handover.h"
#include "shared/data/programsettings.h"
#include "shared/data/tables.h"
#include "shared/data/tabletypes.h"
