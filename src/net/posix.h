#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>

namespace niu {

/// Repeats a system call for as long as a signal interrupts it.
template <class Call>
auto uninterrupted(Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR) result = call();
    return result;
}

/// Nothing unless the host is a dotted IPv4 address and the port is one.
inline std::optional<sockaddr_in> ipv4Address(const char* host, int port) {
    if (!host || std::strlen(host) >= INET_ADDRSTRLEN || port < 0 || port > UINT16_MAX) return {};
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = inet_addr(host);
    if (address.sin_addr.s_addr == INADDR_NONE) return {};
    return address;
}

}  // namespace niu
