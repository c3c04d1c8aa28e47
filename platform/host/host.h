#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The host application: the side that knows the device, opens pages and takes payments.
namespace host {

/// An argument or a result; a method without a result gives `std::monostate`.
using Value = std::variant<std::monostate, bool, int, float, std::string>;

class Host {
public:
    virtual ~Host() = default;

    /// Calls a method by its name and JNI signature. Nothing comes back when the host has no such method.
    virtual std::optional<Value> call(const std::string& name, const std::string& signature,
                                      const std::vector<Value>& arguments) = 0;
};

/// What the host tells the game. The game sets these at launch; back ends call them later, on the main
/// thread, and never inside `Host::call`.
struct Callbacks {
    std::function<void()> updateUserInfo = [] {};
    std::function<void(const std::string& fileBytes)> transferPic = [](auto&) {};
    std::function<void(int result)> sendSMSisOK1 = [](int) {};
    std::function<void(int result, const std::string& productName, int source)> sendSMSisOK = [](int, auto&,
                                                                                                 int) {};
    std::function<void(const std::string& answer)> loginQQRet = [](auto&) {};
};

Callbacks& callbacks();

void install(std::unique_ptr<Host> backEnd);

/// Calls the installed back end; with none, every method is missing.
std::optional<Value> call(const std::string& name, const std::string& signature,
                          const std::vector<Value>& arguments = {});

}  // namespace host
