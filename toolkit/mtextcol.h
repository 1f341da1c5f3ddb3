#pragma once
// TStrColl: the lines of text of a window (its TextCol), each line a CP866
// string owned by the collection.

#include <memory>
#include <string>

#include "toolkit/collection.h"

class TStrColl : public TCollection<std::string> {
public:
    using TCollection<std::string>::TCollection;
    using TCollection<std::string>::Insert;

    // Appends a copy of S; false when the collection is full and cannot grow.
    bool Insert(const std::string& S) {
        auto item = std::make_unique<std::string>(S);
        return Insert(std::move(item));
    }
    bool Insert(const char* S) { return Insert(std::string(S)); }
};

using PStrColl = TStrColl*;
