/*
 * Runs a table of addresses through is_openable_url, which must accept only complete http and
 * https ones.
 */
#include <gtest/gtest.h>

#include "ui/Video_Url.h"

TEST(VideoUrlTest, OnlyPlainWebAddressesAreOpened) {
    struct Case {
        const char* url;
        bool opens;
    };
    // The accepted rows show that capitals in the scheme, a query, a fragment and whole percent
    // escapes are allowed. The refused ones each break a single rule, such as a missing host or a
    // cut-off escape.
    const Case cases[] = {
        {"https://video.example.com/watch?v=abc&t=10#top", true},
        {"http://example.com", true},
        {"HTTPS://example.com/%E8%A7%86%E9%A2%91", true},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/a", false},
        {"https://", false},
        {"https:///path", false},
        {"example.com/video", false},
        {" https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/a\tb", false},
        {"https://example.com/\n", false},
        {"https://example.com/$(reboot)", false},
        {"https://example.com/`id`", false},
        {"https://example.com/a;rm", false},
        {"https://example.com/a|sh", false},
        {"https://example.com/\"x\"", false},
        {"https://example.com/%zz", false},
        {"https://example.com/%4", false},
    };
    for (const auto& c : cases) EXPECT_EQ(is_openable_url(c.url), c.opens) << "\"" << c.url << "\"";
    // The length of 22 is given because a plain C string would end at the NUL, after 20
    // characters, and pass.
    EXPECT_FALSE(is_openable_url(std::string_view("https://example.com/\0x", 22))) << "an embedded NUL";
}
