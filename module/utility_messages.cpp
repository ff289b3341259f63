// The checksum service.
#include <cstring>

#include "exchange/checksum.h"
#include "module/shell.h"

LRESULT OnCrc32(CGrid&, WPARAM, LPARAM lParam) {
    const char* text = reinterpret_cast<const char*>(lParam);
    if (!text) return 0;
    const uint32_t crc = Crc32(reinterpret_cast<const unsigned char*>(text), std::strlen(text));
    // The checksum is sign-extended, so 0xFFFFFFFF comes back as -1; callers should compare the
    // low 32 bits.
    return static_cast<LRESULT>(static_cast<int32_t>(crc));
}
