#pragma once

#include <json/value.h>

// The parameters that describe the device to the API. Callers add their own to the object.
namespace niu {

/// "device_name", "os_version", "net_type" and "device_no", which every request about signing in carries.
Json::Value deviceParams();

/// Those, and "mnick" (the device name, offered as a nickname), "mobileOperator" and "uuid": for signing in
/// or registering as a guest or with a password.
Json::Value signInParams();

// The methods that sign in; the second serves names, phone numbers and QQ alike.
inline constexpr char kGuestSignIn[] = "Login.guest";
inline constexpr char kAccountSignIn[] = "Login.account";
/// Registers an account, which is then signed in with the second.
inline constexpr char kRegistration[] = "Register.userName";

}  // namespace niu
