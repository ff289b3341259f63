// CRC-32 (the zlib checksum) of a text, with its table filled once at load.
#pragma once

#include <cstddef>
#include <cstdint>

void FillChecksumTable();
uint32_t Crc32(const unsigned char* bytes, size_t length);
