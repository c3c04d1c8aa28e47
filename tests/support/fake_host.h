#pragma once

#include <map>

#include "host/host.h"

namespace test {

/// A host that has the methods it is given, by name and signature, and notes the calls that find one.
struct FakeHost : host::Host {
    using Methods = std::map<std::string, host::Value>;
    using Call = std::pair<std::string, std::vector<host::Value>>;

    Methods methods;
    std::vector<Call> calls;

    /// `FakeHost::install({{"getCid()I", 10}})`
    static FakeHost& install(Methods methods) {
        auto owner = std::make_unique<FakeHost>();
        FakeHost& fake = *owner;
        fake.methods = std::move(methods);
        host::install(std::move(owner));
        return fake;
    }

    std::optional<host::Value> call(const std::string& name, const std::string& signature,
                                    const std::vector<host::Value>& arguments) override {
        const auto method = methods.find(name + signature);
        if (method == methods.end()) return std::nullopt;
        calls.emplace_back(name, arguments);
        return method->second;
    }
};

}  // namespace test
