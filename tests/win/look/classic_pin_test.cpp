// The classic look, pinned: every element a grid draws, pixel for pixel as the first release drew it.
#include <cstdio>

#include "look_fixture.h"

namespace {

struct PinnedArea {
    const char* what;
    uint64_t hash;
};

// The hashes of the classic pixels of each element (under every prefix the area runs in).
const PinnedArea Pinned[] = {
    {"grid title panel", 0xe5c101a5ffaaf89bull},
    {"toolbar panel", 0xfc2e2dc5c56cee23ull},
    {"edit panel", 0x1b45d383920cbb53ull},
    {"search panel", 0xbc519c563d70d3a0ull},
    {"corner above the row numbers", 0x3c46d2c3ea8b00f3ull},
    {"column titles", 0x7acc8f32fec9d5d0ull},
    {"row numbers", 0x98fe0f5910d8414bull},
    {"below the row numbers", 0xf3abc84f9c440723ull},
    {"text cells and the cursor frame", 0x0b39aa7da566114eull},
    {"check boxes", 0x836ba94edae48d03ull},
    {"button cells", 0x232c884862da99f8ull},
    {"number cells", 0xa3284fa5b2f64c33ull},
    {"background right of the columns", 0x3cc5578fa4535553ull},
    {"background below the rows", 0xe0a41a259e008643ull},
};

class ClassicLook : public LookTest {};

TEST_F(ClassicLook, EveryElementKeepsTheClassicPixels) {
    MakeLookGrid();
    const Capture c = Paint();
    const std::vector<Area> areas = ElementAreas(static_cast<int>(Send(BRM_GETROWNUMBERSWIDTH)));
    ASSERT_EQ(areas.size(), sizeof Pinned / sizeof Pinned[0]);
    for (size_t i = 0; i < areas.size(); ++i) {
        ASSERT_STREQ(areas[i].what, Pinned[i].what);
        char hash[32];
        std::snprintf(hash, sizeof hash, "0x%016llx",
                      static_cast<unsigned long long>(PixelHash(c, areas[i])));
        EXPECT_EQ(PixelHash(c, areas[i]), Pinned[i].hash) << areas[i].what << ": " << hash;
    }
}

}  // namespace
