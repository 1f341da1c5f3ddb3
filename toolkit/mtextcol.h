#pragma once
// TStrColl: the lines of text of a window (its TextCol), each line a CP866
// string owned by the collection.

#include <memory>
#include <string>

#include "toolkit/collection.h"

class TStrColl : public TCollection<std::string> {
public:
    // Room for Limit lines; the second number, a step to grow by, is not
    // used: a window's lines are as many as it is given.
    TStrColl(int Limit, int) : TCollection<std::string>(Limit) {}
    using TCollection<std::string>::Insert;

    // Appends a copy of S; false when the collection is full.
    bool Insert(const std::string& S) {
        auto item = std::make_unique<std::string>(S);
        return Insert(std::move(item));
    }
    bool Insert(const char* S) { return Insert(std::string(S)); }
};

using PStrColl = TStrColl*;
