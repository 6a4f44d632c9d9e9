#pragma once
// Building addresses safely: a value put into an address is percent-encoded, and only web
// addresses are ever handed to the system's opener.

#include <string>
#include <string_view>

// Percent-encodes every byte outside the unreserved set (letters, digits, '-', '.', '_', '~').
std::string EscapeUrlComponent(std::string_view text);
// True for "http://..." and "https://..." addresses without spaces or control characters.
bool IsWebAddress(std::string_view url);
