// A hash map that is walked in the order in which its keys were first added.
// As with a vector, adding or erasing an entry may move the others.
#pragma once

#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace wren {

template <class Key, class Value>
class OrderedMap {
public:
    using value_type = std::pair<Key, Value>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    const Value* find(const Key& key) const {
        const auto found = places_.find(key);
        return found == places_.end() ? nullptr : &entries_[found->second].second;
    }
    Value* find(const Key& key) { return const_cast<Value*>(std::as_const(*this).find(key)); }
    bool contains(const Key& key) const { return places_.contains(key); }
    Value valueOr(const Key& key, const Value& fallback) const {
        const Value* value = find(key);
        return value ? *value : fallback;
    }

    // Refuses a key that is present.
    bool add(const Key& key, Value value) {
        if (!places_.try_emplace(key, entries_.size()).second) return false;
        entries_.emplace_back(key, std::move(value));
        return true;
    }

    Value& operator[](const Key& key) {
        if (Value* value = find(key)) return *value;
        add(key, Value{});
        return entries_.back().second;
    }

    bool erase(const Key& key) {
        const auto found = places_.find(key);
        if (found == places_.end()) return false;
        const std::size_t place = found->second;
        places_.erase(found);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(place));
        for (auto& entry : places_) entry.second -= entry.second > place;
        return true;
    }

    // Entries stay where they are until there are more than so many.
    void reserve(std::size_t count) {
        entries_.reserve(count);
        places_.reserve(count);
    }

    void clear() {
        entries_.clear();
        places_.clear();
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    std::vector<value_type> entries_;
    std::unordered_map<Key, std::size_t> places_;
};

}  // namespace wren
