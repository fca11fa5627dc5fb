#pragma once

// Precompiled once and put in front of every test file: GoogleTest and the
// standard headers most tests include. Parsing them was most of the cost of
// compiling a test.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
