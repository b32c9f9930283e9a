#include "game/events/board_journey/LayerBoardJourney.h"
