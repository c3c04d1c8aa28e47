#pragma once

#include <jni.h>

#include "host/host.h"

namespace host {

/// The host as a Java application: calls go to the static methods of its class "tools/LocalInfo". A method
/// that throws counts as missing. `JNI_OnLoad` installs this back end when Java loads the game as a library.
class JniHost : public Host {
public:
    /// Looks the class up at once, since only the loading thread is sure to see the application's classes.
    explicit JniHost(JavaVM* vm);
    JniHost(const JniHost&) = delete;
    JniHost& operator=(const JniHost&) = delete;
    ~JniHost() override;

    std::optional<Value> call(const std::string& name, const std::string& signature,
                              const std::vector<Value>& arguments) override;

private:
    JNIEnv* environment() const;

    JavaVM* vm_;
    jclass class_ = nullptr;
};

}  // namespace host
