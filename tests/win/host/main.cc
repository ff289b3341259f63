// Entry of every Windows test executable: loads brintal.dll first, as a host would.
#include <gtest/gtest.h>

#include "host.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!BrintalModule()) {
        fprintf(stderr, "brintal.dll could not be loaded (error %lu)\n", GetLastError());
        return 2;
    }
    return RUN_ALL_TESTS();
}
