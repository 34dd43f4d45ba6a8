// A map of maps. Indexing by the first key makes its inner map; asking does not.
#pragma once

#include "platform/ordered_map.h"

namespace wren {

template <class K1, class K2, class V>
class MultiKeyDictionary : public OrderedMap<K1, OrderedMap<K2, V>> {
public:
    bool ContainsKey(const K1& key1, const K2& key2) const {
        const auto* inner = this->find(key1);
        return inner && inner->contains(key2);
    }
};

}  // namespace wren
