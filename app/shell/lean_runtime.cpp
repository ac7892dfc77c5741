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
#include <new>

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

// The library's operator new throws bad_alloc, which brings the exception
// runtime; running out of memory ends the program here as it would there.
void* operator new(std::size_t size) {
  if (void* block = std::malloc(size ? size : 1)) return block;
  std::abort();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
