// Extensions of the framework; everything the suite uses is in afxwin.h.
#pragma once

#include "afxwin.h"
