
// What the tests and their support add to pch.h.
#include <gtest/gtest.h>
