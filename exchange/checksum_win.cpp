// The checksum message: the CRC-32 of a text.
#include <cstring>

#include "exchange/checksum.h"
#include "window/handlers_win.h"

int64_t OnCrc32(CGrid&, Unused, const char* text) {
    if (!text) return 0;
    const uint32_t crc = Crc32(reinterpret_cast<const unsigned char*>(text), std::strlen(text));
    return static_cast<int32_t>(crc);
}
