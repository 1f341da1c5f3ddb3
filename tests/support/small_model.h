#pragma once
// A model file of two kinds of goods, small enough to reason about in a test.
#include <string>

#include "platform/cp866.h"

inline std::string SmallModel() {
    return "1 600\n"
           "1\nЗерно\n1 1 1 1 1 1 1 1 1 1 1 2\n1 1 1 1 1 1 1 1 1 3\n100 300\n10 20\n180\n1\n"
           "2\nМедикаменты\n1 1 1 1 1 1 1 1 1 1 1 1\n1 2 2 2 2 2 2 2 2 2\n5 50\n1000 5000\n90\n0\n"_cp;
}
