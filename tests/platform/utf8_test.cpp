#include <gtest/gtest.h>

#include <string>

#include "platform/utf8.h"

namespace {

TEST(Utf8Test, IllFormedSequencesAreReplacedAndValidTextKept) {
    const std::string fffd = "\xEF\xBF\xBD";
    const struct {
        std::string in, out;
    } cases[] = {
        {"", ""},
        {"plain 猫 \xF0\x9F\x90\x88", "plain 猫 \xF0\x9F\x90\x88"},
        {"\xE7", fffd},                        // a name cut inside its first character
        {"\xE7\x8C", fffd + fffd},             // cut one byte later
        {"a\xFFz", "a" + fffd + "z"},          // a flipped high bit
        {"\xC0\xAF", fffd + fffd},             // overlong
        {"\xED\xA0\x80", fffd + fffd + fffd},  // a surrogate
        {"\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},  // past U+10FFFF
        {"\x80猫", fffd + "猫"},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::valid_utf8(c.in), c.out) << c.in;
}

}  // namespace
