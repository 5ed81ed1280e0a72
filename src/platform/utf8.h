#pragma once
// Text from outside (a damaged save, a typed name, an OS message) may hold bytes
// that are no UTF-8; JSON writers and the font refuse those, so they are replaced.
#include <string>
#include <string_view>

namespace platform {

// Each ill-formed sequence becomes U+FFFD; valid text comes back unchanged.
std::string valid_utf8(std::string_view text);

}  // namespace platform
