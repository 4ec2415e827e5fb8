// The picture, text and colour calls of platform.h, the same on every
// platform: they draw in software into the back buffer (platform_core).
//
// A platform that wants to know of each call sets a hook; the scripted
// platform records them with it. The hook is told before the call is
// carried out, with the call's name, its integer arguments in order
// (colours as values, handles as handles) and its text or file name
// ("" for none; a formatted text after formatting). MakeColorValue, a plain
// computation, is not told.
#pragma once

#include <initializer_list>
#include <string>

namespace core {

using CallHook = void (*)(const char* name, std::initializer_list<long long> args,
                          const std::string& text);

// nullptr for none (the default).
void SetCallHook(CallHook hook);

}  // namespace core
