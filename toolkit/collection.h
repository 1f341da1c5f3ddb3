#pragma once
// A collection of owned objects whose capacity is a rule of the game.
//
// TCollection keeps items in insertion order and owns them: the destructor
// frees every item still in it. Its capacity, Limit, is part of the game's
// rules (a player carries at most 10 lots, a warehouse stores at most 15, an
// exchange lists as many lots as it drew places for), so it is fixed when the
// collection is made and never grown behind the caller's back:
//
//   - Insert appends. On a full collection it refuses the item and returns
//     false; an item passed by name then stays with the caller (its
//     unique_ptr is not emptied), so nothing is lost or freed behind the
//     caller's back. Code that must not exceed a capacity checks Count
//     against Limit before inserting, as the lot rules do.
//   - AtDelete takes an item out without freeing it and hands it back: a lot
//     moves from one collection to another without being copied.
//   - FreeItem takes an item of the collection out and frees it.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

template <class T>
class TCollection {
public:
    // An empty collection with room for Limit items.
    explicit TCollection(int Limit) : limit_(Limit < 0 ? 0 : Limit) { items_.reserve(std::size_t(limit_)); }
    TCollection(const TCollection&) = delete;
    TCollection& operator=(const TCollection&) = delete;

    int Count() const { return static_cast<int>(items_.size()); }
    int Limit() const { return limit_; }

    // The item at Index (0-based), or nullptr when Index is out of range.
    T* At(int Index) const {
        if (Index < 0 || Index >= Count()) return nullptr;
        return items_[static_cast<std::size_t>(Index)].get();
    }

    // Appends Item, taking it from the caller. Returns false, and leaves
    // Item with the caller, when the collection is full.
    bool Insert(std::unique_ptr<T>& Item) {
        if (Count() >= limit_) return false;
        items_.push_back(std::move(Item));
        return true;
    }
    // The same for an item handed over (std::move, a new one): one that is
    // refused stays with the caller's variable, or is freed with the temporary.
    bool Insert(std::unique_ptr<T>&& Item) { return Insert(Item); }

    // Removes the item at Index without freeing it and returns it (empty when
    // Index is out of range).
    std::unique_ptr<T> AtDelete(int Index) {
        if (Index < 0 || Index >= Count()) return nullptr;
        std::unique_ptr<T> out = std::move(items_[static_cast<std::size_t>(Index)]);
        items_.erase(items_.begin() + Index);
        return out;
    }

    // Position of Item in the collection, -1 when it is not in it.
    int IndexOf(const T* Item) const {
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i].get() == Item) return static_cast<int>(i);
        return -1;
    }

    // Takes Item, an item of this collection, out and frees it; anything
    // else is left alone.
    void FreeItem(const T* Item) { AtDelete(IndexOf(Item)).reset(); }

    // Frees every item; the capacity stays.
    void FreeAll() { items_.clear(); }

    // Iteration over the items in order (as T*).
    class const_iterator {
    public:
        explicit const_iterator(typename std::vector<std::unique_ptr<T>>::const_iterator it) : it_(it) {}
        T* operator*() const { return it_->get(); }
        const_iterator& operator++() {
            ++it_;
            return *this;
        }
        bool operator!=(const const_iterator& o) const { return it_ != o.it_; }
        bool operator==(const const_iterator& o) const { return it_ == o.it_; }

    private:
        typename std::vector<std::unique_ptr<T>>::const_iterator it_;
    };
    const_iterator begin() const { return const_iterator(items_.begin()); }
    const_iterator end() const { return const_iterator(items_.end()); }

private:
    std::vector<std::unique_ptr<T>> items_;
    int limit_;
};
