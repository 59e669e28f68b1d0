#pragma once

#include <string>

// What Call throws as an Error: its text; "" when Call returns. Other exceptions go on up.
template <typename Error, typename Callable>
std::string ErrorOf(Callable&& Call) {
  try {
    Call();
  } catch (const Error& Thrown) {
    return Thrown.what();
  }
  return "";
}
