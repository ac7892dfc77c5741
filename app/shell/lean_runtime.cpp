// The program lets no exception escape, so an unexpected one ends it at once.
// The C++ library's default handler would print the exception's demangled
// type name first, which brings its whole name demangler into the program.
//
// Built without exceptions, the containers still report a failure (a length
// beyond their limit, no memory) through the library's `__throw_*` functions.
// Its own versions build an exception object, and with it the library's old
// string, its exception classes and its random device; ending the program
// here is what an uncaught one would do, at a fraction of the size.
#include <cstdlib>

namespace __gnu_cxx {

[[noreturn]] void __verbose_terminate_handler() { std::abort(); }

}  // namespace __gnu_cxx

namespace std {

[[noreturn]] void __throw_bad_alloc() { std::abort(); }
[[noreturn]] void __throw_bad_array_new_length() { std::abort(); }
[[noreturn]] void __throw_bad_function_call() { std::abort(); }
[[noreturn]] void __throw_length_error(const char*) { std::abort(); }
[[noreturn]] void __throw_logic_error(const char*) { std::abort(); }
[[noreturn]] void __throw_out_of_range_fmt(const char*, ...) { std::abort(); }

}  // namespace std
