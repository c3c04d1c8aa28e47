#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "net/message.h"

// Frames from bytes that are written out by hand, without the help of the client's own writer. A listing is
// made of, with any blanks between them:
//
//     0a ff00      hex bytes
//     4:-1200      a decimal number in that many big-endian bytes
//     'abc'        a string field: 00000004 616263 00
namespace niu::wire {

/// The result head of a reply that succeeded.
inline const std::string kOk = "0000 '' ";

std::string bytes(std::string_view listing);

/// The listing as plain hex, to compare with `bodyOf`.
std::string hex(std::string_view listing);

/// A whole frame as a server would send it.
std::string frame(int command, std::string_view body);

/// The same frame, received and unscrambled.
InputPacket packet(int command, std::string_view body);

/// The unscrambled body of a request, as plain hex.
std::string bodyOf(const Message& request);

/// Expects a request, once `fill` has set its fields, to have the body.
template <class T>
void expectRequest(
    const std::string& body, void (*fill)(T&) = [](T&) {}) {
    T request;
    fill(request);
    EXPECT_EQ(bodyOf(request), hex(body)) << "command " << T::kId;
}

/// A message that has read the body. The test fails if it left any of it unread.
template <class T>
Ref<T> parsed(std::string_view body) {
    InputPacket in = packet(T::kId, body);
    const Ref<T> message = makeRef<T>();
    message->parseData(in);
    EXPECT_EQ(in.remaining(), 0) << "bytes left over by command " << T::kId;
    return message;
}

}  // namespace niu::wire
