// The two kinds of singleton. Their instances belong to the running engine and go with it.
#pragma once

#include "engine/engine.h"

namespace wren {

// A plain object, made on first use. Whoever starts it calls Init.
template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static T& Instance() { return engine().instance<T>(); }
    static void Release() { engine().releaseInstance<T>(); }

    virtual void Init() {}
};

// The persistent node under which component singletons are made.
Node& bootNode();

// A component on a persistent node. Unless a scene holds one, it is made on first use, on a node called T::Name.
template <class T>
class MonoSingleton : public Component {
public:
    using Component::Component;

    static T& Instance() {
        if (!mInstance()) mInstance() = engine().scene().root().template getInChildren<T>();
        if (T* existing = mInstance().get()) return *existing;
        return bootNode().addChild(T::Name).template add<T>();
    }
    // Unlike Instance, this never makes one.
    static T* existingInstance() { return mInstance().get(); }

    // Does nothing: `X::Instance().Startup()` says that the instance is wanted for its own sake.
    void Startup() {}
    virtual void Init() {}
    virtual void Dispose() {}

    void DestroySelf() {
        Dispose();
        mInstance() = {};
        node().destroy();
    }

    void onCreate() final {
        if (!mInstance()) mInstance() = static_cast<T*>(this);
        node().makePersistent();
        Init();
    }

private:
    static Handle<T>& mInstance() { return engine().instance<Handle<T>>(); }
};

}  // namespace wren
