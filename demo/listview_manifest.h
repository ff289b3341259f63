// The demo's manifest resource that asks for common controls 6 (not the program's own: id 1 is).
#pragma once

#define ListViewManifestId 2
