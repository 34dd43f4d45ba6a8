// Pointers that know when their object is gone, for whatever may outlive it: replies, listeners, targets.
#pragma once

#include <memory>

namespace wren {

// Base of everything that a Handle can point to.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    ~Tracked() { expireHandles(); }
    void expireHandles() { *isAlive_ = false; }

private:
    template <class T>
    friend class Handle;

    std::shared_ptr<bool> isAlive_ = std::make_shared<bool>(true);
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* object) : object_(object) {
        if (object) isAlive_ = static_cast<const Tracked*>(object)->isAlive_;
    }

    // None once the object is gone.
    T* get() const { return isAlive_ && *isAlive_ ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> isAlive_;
};

}  // namespace wren
