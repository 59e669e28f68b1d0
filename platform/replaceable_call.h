#pragma once

#include <functional>
#include <utility>

// A call that tests can replace, such as a clock or a sleep: Call runs the replacement while one
// is set, else Real.
template <auto Real>
class TReplaceableCall;

template <class TResult, class... TArgs, TResult (*Real)(TArgs...)>
class TReplaceableCall<Real> {
 public:
  static TResult Call(TArgs... Args) {
    const std::function<TResult(TArgs...)>& Stand = Replacement();
    return Stand ? Stand(Args...) : Real(Args...);
  }

  // An empty function restores Real.
  static void Set(std::function<TResult(TArgs...)> Stand) { Replacement() = std::move(Stand); }

 private:
  static std::function<TResult(TArgs...)>& Replacement() {
    static std::function<TResult(TArgs...)> Stand;
    return Stand;
  }
};
