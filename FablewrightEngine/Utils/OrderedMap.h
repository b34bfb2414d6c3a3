// A map that keeps a fixed order of its entries, reusing the slots of erased keys.
#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "FablewrightEngine/Utils/Errors.h"

namespace FablewrightEngine {

// Entries sit in slots. Setting an existing key replaces its value in place; a new key takes
// the slot most recently freed by Erase, else a new slot at the end. Iteration visits the
// occupied slots in slot order. Tables whose order is saved or shown depend on this rule, so
// it is kept exact rather than "insertion order".
//
// Erase leaves iterators valid (the slot is only emptied); Set of a new key may invalidate them.
template <class K, class V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;

private:
    using Slot = std::optional<value_type>;
    using Slots = std::vector<Slot>;

    template <bool IsConst>
    class Iterator {
        using SlotIt =
            std::conditional_t<IsConst, typename Slots::const_iterator, typename Slots::iterator>;

    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = OrderedMap::value_type;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<IsConst, const value_type&, value_type&>;
        using pointer = std::conditional_t<IsConst, const value_type*, value_type*>;

        Iterator() = default;
        Iterator(SlotIt current, SlotIt end) : current_(current), end_(end) { SkipEmpty(); }
        // A mutable iterator converts to a const one.
        template <bool OtherConst, class = std::enable_if_t<IsConst && !OtherConst>>
        Iterator(const Iterator<OtherConst>& other) : current_(other.current_), end_(other.end_)
        {
        }

        reference operator*() const { return **current_; }
        pointer operator->() const { return &**current_; }
        Iterator& operator++()
        {
            ++current_;
            SkipEmpty();
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const Iterator& a, const Iterator& b)
        {
            return a.current_ == b.current_;
        }

    private:
        template <bool>
        friend class Iterator;

        void SkipEmpty()
        {
            while (current_ != end_ && !current_->has_value()) ++current_;
        }

        SlotIt current_{};
        SlotIt end_{};
    };

public:
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    OrderedMap() = default;
    OrderedMap(const OrderedMap&) = default;
    OrderedMap(OrderedMap&&) noexcept = default;
    // The entries hold const keys, so assignment rebuilds rather than assigns slot by slot.
    OrderedMap& operator=(OrderedMap other) noexcept
    {
        slots_.swap(other.slots_);
        index_.swap(other.index_);
        freed_.swap(other.freed_);
        return *this;
    }

    V& Set(const K& key, V value)
    {
        if (auto found = index_.find(key); found != index_.end()) {
            V& stored = slots_[found->second]->second;
            stored = std::move(value);
            return stored;
        }
        std::size_t slot;
        if (!freed_.empty()) {
            slot = freed_.back();
            freed_.pop_back();
            slots_[slot].emplace(key, std::move(value));
        } else {
            slot = slots_.size();
            slots_.emplace_back(std::in_place, key, std::move(value));
        }
        index_.emplace(key, slot);
        return slots_[slot]->second;
    }

    bool Erase(const K& key)
    {
        auto found = index_.find(key);
        if (found == index_.end()) return false;
        const std::size_t slot = found->second;
        index_.erase(found);
        slots_[slot].reset();
        freed_.push_back(slot);
        return true;
    }

    bool Contains(const K& key) const { return index_.find(key) != index_.end(); }

    V* Find(const K& key)
    {
        auto found = index_.find(key);
        return found == index_.end() ? nullptr : &slots_[found->second]->second;
    }
    const V* Find(const K& key) const
    {
        auto found = index_.find(key);
        return found == index_.end() ? nullptr : &slots_[found->second]->second;
    }

    V& At(const K& key) { return const_cast<V&>(std::as_const(*this).At(key)); }
    const V& At(const K& key) const
    {
        const V* value = Find(key);
        if (value == nullptr)
            throw KeyNotFoundError("The key " + Describe(key) + " was not found.");
        return *value;
    }

    std::size_t Size() const { return index_.size(); }
    bool Empty() const { return index_.empty(); }
    void Clear()
    {
        slots_.clear();
        index_.clear();
        freed_.clear();
    }

    std::vector<K> Keys() const
    {
        std::vector<K> keys;
        keys.reserve(Size());
        for (const auto& entry : *this) keys.push_back(entry.first);
        return keys;
    }

    iterator begin() { return iterator(slots_.begin(), slots_.end()); }
    iterator end() { return iterator(slots_.end(), slots_.end()); }
    const_iterator begin() const { return const_iterator(slots_.begin(), slots_.end()); }
    const_iterator end() const { return const_iterator(slots_.end(), slots_.end()); }

private:
    static std::string Describe(const K& key)
    {
        if constexpr (std::is_convertible_v<const K&, std::string>) {
            return "\"" + std::string(key) + "\"";
        } else if constexpr (std::is_integral_v<K>) {
            return std::to_string(key);
        } else {
            return "given";
        }
    }

    Slots slots_;
    std::unordered_map<K, std::size_t> index_;
    std::vector<std::size_t> freed_;  // the most recently freed slot is at the back
};

}  // namespace FablewrightEngine
