#pragma once

namespace engine {

/// The process's one `T`, built on first use and never destroyed, so that neither other destructors nor
/// detached threads can find it gone at exit.
template <class T>
T& immortal() {
    static T* const instance = new T();
    return *instance;
}

}  // namespace engine
