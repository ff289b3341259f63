// CRC-32 (the zlib checksum) of a text, with its table filled once at load.
#include "exchange/checksum.h"

static uint32_t ChecksumTable[256];
static bool ChecksumTableFilled = false;

void FillChecksumTable() {
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        ChecksumTable[n] = c;
    }
    ChecksumTableFilled = true;
}

uint32_t Crc32(const unsigned char* bytes, size_t length) {
    if (!ChecksumTableFilled) FillChecksumTable();
    uint32_t r = 0xFFFFFFFFu;
    for (size_t i = 0; i < length; ++i) r = (r >> 8) ^ ChecksumTable[(r ^ bytes[i]) & 255];
    return r ^ 0xFFFFFFFFu;
}
