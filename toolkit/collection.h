#pragma once
// The game's object base and its growable collection of owned objects.
//
// TCollection keeps items in insertion order and owns them: the destructor
// (the collection's Done) frees every item still in it. Its capacity, Limit,
// is part of the game's rules (a player carries at most 10 lots, a warehouse
// stores at most 15), so it is kept as a number of its own and never grown
// behind the caller's back:
//
//   - Insert appends. When Count has reached Limit, the collection first grows
//     Limit by its step (Delta), as a growable collection does.
//   - With a step of 0 the collection cannot grow: Insert on a full collection
//     refuses the item and returns false. The item then stays with the caller
//     (its unique_ptr is not emptied), so nothing is lost or freed behind the
//     caller's back. The country (six cities, capacity 6, step 0) never reaches
//     this case; code that must not exceed a capacity checks Count against
//     Limit before inserting, as the lot rules do.
//   - AtDelete takes an item out without freeing it and hands it back: a lot
//     moves from one collection to another without being copied.
//   - FreeItem takes an item out (if it is in the collection) and frees it.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

// Every object type of the game derives from TObject; its virtual destructor
// is the object's Done.
struct TObject {
    TObject() = default;
    TObject(const TObject&) = default;
    TObject& operator=(const TObject&) = default;
    virtual ~TObject() = default;
};

template <class T>
class TCollection : public TObject {
public:
    // Init(ALimit, ADelta): an empty collection of capacity ALimit that grows
    // by ADelta when full (0: it cannot grow).
    TCollection(int ALimit, int ADelta) : limit_(ALimit < 0 ? 0 : ALimit), delta_(ADelta < 0 ? 0 : ADelta) {
        items_.reserve(static_cast<std::size_t>(limit_));
    }
    TCollection(const TCollection&) = delete;
    TCollection& operator=(const TCollection&) = delete;
    ~TCollection() override = default;  // frees every item

    int Count() const { return static_cast<int>(items_.size()); }
    int Limit() const { return limit_; }
    int Delta() const { return delta_; }

    // The item at Index (0-based), or nullptr when Index is out of range.
    T* At(int Index) const {
        if (Index < 0 || Index >= Count()) return nullptr;
        return items_[static_cast<std::size_t>(Index)].get();
    }

    // Appends Item. Returns false, and leaves Item with the caller, when the
    // collection is full and cannot grow (step 0).
    bool Insert(std::unique_ptr<T>&& Item) {
        if (Count() >= limit_) {
            if (delta_ == 0) return false;
            limit_ = Count() + delta_;
        }
        items_.push_back(std::move(Item));
        return true;
    }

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

    // Frees Item; an item of this collection is taken out of it first.
    void FreeItem(T* Item) {
        int i = IndexOf(Item);
        if (i >= 0) {
            AtDelete(i).reset();
        } else {
            delete Item;
        }
    }

    // Frees every item; the capacity stays.
    void FreeAll() { items_.clear(); }

    // Iteration over the items in order (as T*).
    class const_iterator {
    public:
        explicit const_iterator(typename std::vector<std::unique_ptr<T>>::const_iterator it) : it_(it) {}
        T* operator*() const { return it_->get(); }
        const_iterator& operator++() { ++it_; return *this; }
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
    int delta_;
};
