// The one copy of the gtest helpers that support/GTestInstances.hpp declares.
#include "support/GTestInstances.hpp"

LANTROVE_GTEST_INSTANCES(template)
