#pragma once
// A shell header that goes the right way.
#include "core/item_mover.h"
