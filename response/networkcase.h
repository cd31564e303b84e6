// (moved: the network handed over is a value type of the analysis)
#pragma once

#include "analysis/network.h"
