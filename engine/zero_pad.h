#pragma once

#include <cstdint>
#include <string>

// N in decimal, with zeros in front up to Width characters. Never cuts a number;
// the zeros go before a minus sign, so ZeroPad(-5, 4) is "00-5".
std::string ZeroPad(int32_t N, int32_t Width);
