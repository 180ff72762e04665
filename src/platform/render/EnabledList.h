#pragma once
// The components of one kind that are enabled right now, in the order they were enabled.
// Drawing and hit testing walk these lists instead of every object of every scene.

#include <algorithm>
#include <vector>

namespace holdout {

template <class T>
class EnabledList {
public:
    static void Add(T* item) { items().push_back(item); }
    static void Remove(T* item) { std::erase(items(), item); }
    static const std::vector<T*>& All() { return items(); }

private:
    static std::vector<T*>& items() {
        static std::vector<T*> list;
        return list;
    }
};

}  // namespace holdout
