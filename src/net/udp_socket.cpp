/*
 * Sends single datagrams through a descriptor that is opened once and closed with the object.
 * `create` must have given 0 before `send` can work.
 */
#include "net/udp_socket.h"

#include <sys/socket.h>
#include <unistd.h>

#include "net/posix.h"

namespace niu {

UDPSocket::~UDPSocket() {
    if (descriptor_ >= 0) close(descriptor_);
}

int UDPSocket::create() {
    // A repeated call keeps the open descriptor, and a failed one can be tried again.
    if (descriptor_ < 0) descriptor_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    return descriptor_ < 0 ? -1 : 0;
}

int UDPSocket::send(const char* data, int length, const char* host, unsigned short port) const {
    const auto address = ipv4Address(host, port);
    if (descriptor_ < 0 || length < 0 || !address) return -1;
    const auto sent = uninterrupted([&] {
        return sendto(descriptor_, data, length, 0, reinterpret_cast<const sockaddr*>(&*address),
                      sizeof *address);
    });
    return sent < 0 ? -1 : 0;
}

}  // namespace niu
