// The program lets no exception escape, so an unexpected one ends it at once.
// The C++ library's default handler would print the exception's demangled
// type name first, which brings its whole name demangler into the program.
#include <cstdlib>

namespace __gnu_cxx {

[[noreturn]] void __verbose_terminate_handler() { std::abort(); }

}  // namespace __gnu_cxx
