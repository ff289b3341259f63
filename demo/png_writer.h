// Writes 32-bit pixels as a PNG file (stored deflate blocks: no compression library needed).
#pragma once

#include <cstdint>
#include <vector>

// pixels: top-down rows of 0x00RRGGBB. Returns false when the file cannot be written.
bool WritePng(const char* path, int width, int height, const std::vector<uint32_t>& pixels);
