#pragma once
// The title screen's video address is a build setting handed to the system browser.
// Only a plain web address gets through: anything else (a file, a script, a text a
// shell would act on) could make the browser hand-off run or open something local.
#include <string_view>

bool is_openable_url(std::string_view url);
