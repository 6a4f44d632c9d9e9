// An include of a folder that is no layer of the game: the layer check must refuse it.
#include "widgets/button.h"
