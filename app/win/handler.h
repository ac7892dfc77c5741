// A control's event callback: a small lambda (a few pointers or numbers,
// copied as bytes) and one function that calls it. Unlike std::function it
// needs no manager to copy or destroy what it holds, one per lambda.
#pragma once

#include <new>
#include <type_traits>

namespace vantor::win {

template <typename Signature>
class Handler;

template <typename Result, typename... Args>
class Handler<Result(Args...)> {
 public:
  Handler() = default;
  template <typename Callable, typename = std::enable_if_t<!std::is_same_v<std::decay_t<Callable>, Handler>>>
  Handler(Callable callable) : call_(&Call<Callable>) {  // a lambda converts, as to std::function
    static_assert(sizeof(Callable) <= sizeof(store_) && alignof(Callable) <= alignof(void*),
                  "a handler holds at most three pointers");
    static_assert(std::is_trivially_copyable_v<Callable> && std::is_trivially_destructible_v<Callable>,
                  "a handler's lambda captures pointers and numbers only");
    ::new (static_cast<void*>(store_)) Callable(callable);
  }

  explicit operator bool() const { return call_ != nullptr; }
  Result operator()(Args... args) const { return call_(store_, args...); }

 private:
  template <typename Callable>
  static Result Call(const void* store, Args... args) {
    return (*static_cast<const Callable*>(store))(args...);
  }

  alignas(void*) unsigned char store_[3 * sizeof(void*)] = {};
  Result (*call_)(const void*, Args...) = nullptr;
};

}  // namespace vantor::win
