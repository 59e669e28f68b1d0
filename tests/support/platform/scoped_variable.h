#pragma once

#include <stdlib.h>

#include <optional>
#include <string>

// Sets a variable of the environment, and restores it when the object goes.
class ScopedVariable {
 public:
  ScopedVariable(const char* VariableName, const std::string& Value) : Name(VariableName) {
    if (const char* Old = getenv(Name)) Previous = Old;
    setenv(Name, Value.c_str(), 1);
  }
  ~ScopedVariable() {
    if (Previous) {
      setenv(Name, Previous->c_str(), 1);
    } else {
      unsetenv(Name);
    }
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* Name;
  std::optional<std::string> Previous;
};
