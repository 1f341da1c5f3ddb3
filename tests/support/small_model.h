#pragma once
// A model file of two kinds of goods, small enough to reason about in a test.
#include <string>

#include "platform/cp866.h"

inline std::string SmallModel() {
    return "1 600\n"
           "1\nЗерно\n1 1 1 1 1 1 1 1 1 1 1 2\n1 1 1 1 1 1 1 1 1 3\n100 300\n10 20\n180\n1\n"
           "2\nМедикаменты\n1 1 1 1 1 1 1 1 1 1 1 1\n1 2 2 2 2 2 2 2 2 2\n5 50\n1000 5000\n90\n0\n"_cp;
}

// A model file of n kinds of goods, "Товар1" to "Товар<n>", each like one
// of the two above in turn: a catalogue of any length for the screens that
// list it.
inline std::string ModelOfGoods(int n) {
    std::string text = "1 600\n";
    for (int k = 1; k <= n; ++k) {
        text += std::to_string(k) + "\n" + "Товар"_cp + std::to_string(k) + "\n";
        text += k % 2 ? "1 1 1 1 1 1 1 1 1 1 1 2\n1 1 1 1 1 1 1 1 1 3\n100 300\n10 20\n180\n1\n"
                      : "1 1 1 1 1 1 1 1 1 1 1 1\n1 2 2 2 2 2 2 2 2 2\n5 50\n1000 5000\n90\n0\n";
    }
    return text;
}
