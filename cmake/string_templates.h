// Forced into every C++ file of the Windows build. The C++ library's own
// prebuilt std::string members are built with exceptions, and calling them
// brings its exception runtime and unwinder into the program; with these
// templates instantiated here instead, under -fno-exceptions, neither comes.
#pragma once
#include <bits/c++config.h>
#undef _GLIBCXX_EXTERN_TEMPLATE
#define _GLIBCXX_EXTERN_TEMPLATE -1
