#include "game/passes/LayerMonthlyPass.h"
