#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/Fuzz_Feed.h"
#include "support/Test_Folder.h"

namespace {

// Every input kept under tests/data/fuzz-regressions/<target>/ once crashed, hung or
// tripped a sanitizer; each now loads, or is refused, and the test goes on.
TEST(FuzzRegressions, EveryKeptInputIsReadWithoutACrash) {
    const std::filesystem::path root = std::filesystem::path(STARCATS_SOURCE_DIR) / "tests/data/fuzz-regressions";
    int fed = 0;
    for (const char* target : fuzz::targets)
        for (const auto& entry : std::filesystem::directory_iterator(root / target)) {
            if (!entry.is_regular_file() || entry.path().filename() == "README.md") continue;
            SCOPED_TRACE(entry.path().string());
            fuzz::Feed(target, read_text(entry.path().string()));
            ++fed;
        }
    EXPECT_GT(fed, 0) << "the kept inputs were not found";
}

}  // namespace
