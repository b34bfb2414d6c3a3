// The drugged wine bottle is declared with the plain one, whose pill handling creates it.
#pragma once

#include "WexleyMansion.Game/Items/Cellar/WineBottle.h"
