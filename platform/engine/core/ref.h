#pragma once

#include <utility>

namespace engine {

/// The base of objects that are shared through `Ref` handles. Main thread only.
class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted() = default;

private:
    template <class>
    friend class Ref;

    void retain() const { ++references_; }
    void release() const {
        if (--references_ == 0) delete this;
    }

    mutable int references_ = 0;
};

/// Shares ownership of a `RefCounted` object. It converts to and from a plain pointer, and can be destroyed
/// where `T` is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object), counted_(object) { retain(); }
    Ref(const Ref& other) : object_(other.object_), counted_(other.counted_) { retain(); }
    Ref(Ref&& other) noexcept { swap(other); }
    template <class U>
    Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (counted_) counted_->release();
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    void retain() {
        if (counted_) counted_->retain();
    }
    void swap(Ref& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
    }

    T* object_ = nullptr;
    const RefCounted* counted_ = nullptr;
};

/// Keeps an object alive until the frame ends, so that it can give itself up inside one of its own callbacks.
void keepForFrame(Ref<const RefCounted> object);

/// Lets go of all that `keepForFrame` holds. The director calls it after every frame.
void releaseFrameObjects();

/// A new object that is owned by the handle alone.
template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
    return new T(std::forward<Args>(args)...);
}

/// A new object that lives to the end of the frame, and longer if a parent or a `Ref` takes it.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    keepForFrame(object);
    return object;
}

}  // namespace engine
