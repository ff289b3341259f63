// The CRC-32 used by the checksum message.
#include <gtest/gtest.h>

#include <cstring>

#include "exchange/checksum.h"

namespace {

// Compares Crc32 with known CRC-32 results, including 0 for empty input; the table is filled first
// because the checksum is computed from it.
TEST(Checksum, KnownValues) {
    FillChecksumTable();
    const std::pair<const char*, uint32_t> cases[] = {
        {"", 0u}, {"123456789", 0xCBF43926u}, {"abc", 0x352441C2u}, {"a", 0xE8B7BE43u}};
    for (const auto& c : cases)
        EXPECT_EQ(Crc32(reinterpret_cast<const unsigned char*>(c.first), std::strlen(c.first)), c.second)
            << c.first;
}

}  // namespace
