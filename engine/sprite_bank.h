#pragma once

#include <stdexcept>

// A sprite-bank file that cannot be loaded. The text names the file and what
// is wrong with it.
class BankError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
