#include "ui/Video_Url.h"

#include <cctype>

namespace {

bool starts_with_nocase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

bool is_hex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// Letters, digits and the URL punctuation a video page needs. Quotes, parentheses,
// braces, $, `, ;, |, <, >, \ and spaces are out; & stays for query strings, and
// no shell ever sees the address anyway.
bool allowed(char c) {
    constexpr std::string_view punctuation = "-._~:/?#[]@!&+,=%";
    return std::isalnum(static_cast<unsigned char>(c)) || punctuation.find(c) != std::string_view::npos;
}

}  // namespace

bool is_openable_url(std::string_view url) {
    size_t rest;
    if (starts_with_nocase(url, "https://")) {
        rest = 8;
    } else if (starts_with_nocase(url, "http://")) {
        rest = 7;
    } else {
        return false;
    }
    if (rest == url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#') return false;  // no host
    for (size_t i = 0; i < url.size(); ++i) {
        if (!allowed(url[i])) return false;
        if (url[i] == '%' && (i + 2 >= url.size() || !is_hex(url[i + 1]) || !is_hex(url[i + 2]))) return false;
    }
    return true;
}
