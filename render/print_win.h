// Printing: the pages of the whole grid on a printer context, inside a document the caller started.
#pragma once

#include "render/painting_win.h"

// Every band and page; false as soon as the printer refuses to start or finish a page.
bool PrintPages(CGrid& g, HDC dc);
