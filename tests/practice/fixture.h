/*
 * Starts a practice server in a temporary directory and talks to it as a bare client would, over
 * HTTP and framed sockets. A test signs in by HTTP and gets a Guest, whose reply holds the key and
 * ports for the socket side; RawSocket then carries frames and ask pairs a request with its
 * answer. HTTP calls are answered without a step, while socket requests need the server to be
 * stepped, which ask does. Out-of-band changes and readings go through server->control.
 */
#pragma once

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include "engine/core/digest.h"
#include "engine/core/numbers.h"
#include "net/codec/packet_parser.h"
#include "practice/server.h"
#include "practice/world.h"
#include "tests/support/temp_directory.h"

namespace practice::testing {

/// A bare loopback connection.
class RawSocket {
public:
    explicit RawSocket(int port) : descriptor_(socket(AF_INET, SOCK_STREAM, 0)) {
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
        const int on = 1;
        // Sends small packets at once instead of holding them back to be merged.
        setsockopt(descriptor_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        open_ = connect(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    // A copy would close the same descriptor a second time.
    RawSocket(const RawSocket&) = delete;
    ~RawSocket() { close(descriptor_); }

    /// False when the connect was refused or a read has met the end.
    bool open() const { return open_; }
    // Without MSG_NOSIGNAL, writing to a connection the server has closed would raise SIGPIPE and
    // end the whole test run.
    void write(std::string_view bytes) { ::send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    // Takes a copy because encryption changes the bytes in place, and callers send the same
    // request more than once.
    void send(OutputPacket packet) {
        packet.EncryptBuffer(7);
        write({packet.bytes().data(), packet.bytes().size()});
    }

    // Relies on the server closing the connection after its response; otherwise it returns after 5
    // s of silence.
    std::string readToEnd() {
        std::string bytes;
        while (const auto byte = read(kPatience)) bytes += *byte;
        return bytes;
    }

    /// The next frame with this command; others are passed over.
    std::optional<InputPacket> receive(int command, int milliseconds = kPatience) {
        // Reading byte by byte leaves whatever follows the wanted frame in the socket for the next
        // call. The time limit applies to each byte, so a stream of other frames can make the
        // whole wait longer.
        InputPacket frame;
        while (const auto byte = read(milliseconds))
            if (parser_.parse(&*byte, 1, frame) && frame.CrevasseBuffer() >= 0 && frame.command() == command)
                return frame;
        return std::nullopt;
    }

private:
    static constexpr int kPatience = 5000;

    // Gives nothing both on a timeout and at the end of the stream, but only the latter clears
    // open_, after which further reads return at once.
    std::optional<char> read(int milliseconds) {
        pollfd waited{descriptor_, POLLIN, 0};
        if (!open_ || poll(&waited, 1, milliseconds) != 1) return std::nullopt;
        char byte = 0;
        open_ = recv(descriptor_, &byte, 1, 0) == 1;
        return open_ ? std::optional(byte) : std::nullopt;
    }

    int descriptor_;
    bool open_;
    // Kept between calls, so a frame cut off by a timeout is completed by the next receive.
    niu::PacketParser parser_;
};

/// A signed-in player.
struct Guest {
    // A default Guest, with user id 0 and an empty key, signs the calls made before anyone has
    // signed in.
    int uid = 0;
    std::string key;
    // The ports and key in here belong to one sign-in, so a test signs in again after a restart.
    Json::Value reply;

    int lobbyPort() const { return reply["serverInfo"]["hallAddr"]["port"].asInt(); }
    int fruitPort() const { return reply["yuleInfo"]["yuleconfig"][0]["port"].asInt(); }
    int horsePort() const { return reply["yuleInfo"]["yuleconfig"][1]["port"].asInt(); }
    /// A request with its first field, the user id.
    OutputPacket request(int command) const { return OutputPacket(command, uid) << uid; }
    OutputPacket login() const { return request(1) << "name" << int64_t{999} << "{}" << key; }
};

/// A frame that was read as far as its result head.
struct Answer {
    int result;
    std::string text;
    // Its read position is just behind the result and text, so tests go on with the fields that
    // follow.
    InputPacket body;
};

/// A server on the simulated clock, spoken to without any of the client's code.
class PracticeTest : public ::testing::Test {
protected:
    PracticeTest() { restart(); }

    void restart() {
        // The old server has to be gone before the new one opens the same data directory. Accounts
        // therefore survive, while the clock is given the same start time again.
        server.reset();
        server.emplace(Server::Options{directory / "data", 1, niu::config(), 1'700'000'000});
        EXPECT_EQ(server->fault(), std::nullopt);
    }

    int httpPort() const {
        const std::string url = server->clientConfig()["userApiUrl"].asString();
        // Takes the digits after the last colon of the address, and asks the running server each
        // time because a restart may change the port.
        return static_cast<int>(engine::leadingNumber(url.substr(url.rfind(':') + 1)));
    }

    /// The whole response to a raw request.
    std::string http(std::string_view request) const {
        RawSocket socket(httpPort());
        socket.write(request);
        return socket.readToEnd();
    }

    Json::Value post(std::string_view path, std::string_view type, std::string_view body) const {
        const std::string response =
            http(fmt::format("POST {} HTTP/1.1\r\nContent-Type:{}\r\nContent-Length:{}\r\n\r\n{}", path, type,
                             body.size(), body));
        // A response that is not a JSON object becomes null, where looking up "flag" gives null
        // instead of throwing.
        return json::parseObject(response.substr(response.find("\r\n\r\n") + 4)).value_or(Json::Value());
    }

    Json::Value postApi(std::string_view text, std::string_view path = "/api.php") const {
        std::string body = "api=";
        // Every byte is escaped, so spaces, plus signs and ampersands arrive unchanged. The
        // unsigned type matters: a negative char would be written with a minus sign.
        for (const unsigned char byte : text) body += fmt::format("%{:02X}", byte);
        return post(path, "application/x-www-form-urlencoded", body);
    }

    /// A signed request whose parameters are whole numbers and texts.
    static std::string signedRequest(const Guest& guest, const std::string& method, Json::Value param = {}) {
        param["method"] = method;
        std::string text = fmt::format("{}{}", guest.uid, guest.key);
        // Members come in key order, which is the order the server signs in. User 12 with key k,
        // saving money 100 by Bank.saveMoney, gives "12kBank.saveMoney100".
        for (const Json::Value& value : param) text += value.asString();
        const std::string sig = engine::md5Hex(niu::config().apiSignString + engine::md5Hex(text));
        return json::write(
            json::object({{"mid", guest.uid}, {"mtkey", guest.key}, {"param", param}, {"sig", sig}}));
    }

    /// The whole reply, with "flag" and "data".
    Json::Value call(const Guest& guest, const std::string& method, const Json::Value& param = {},
                     std::string_view path = "/api.php") const {
        return postApi(signedRequest(guest, method, param), path);
    }

    // The same device name returns the same account until a phone is bound to it, and each sign-in
    // replaces the key.
    Guest signInGuest(const std::string& device = "phone") const {
        const Json::Value reply = call({}, "Login.guest", json::object({{"device_no", device}}))["data"];
        return {reply["mid"].asInt(), reply["mtkey"].asString(), reply};
    }

    /// Sends a request, steps the server until the reply has come, for 10 s at most, and takes it.
    Answer ask(RawSocket& socket, const OutputPacket& request) {
        socket.send(request);
        // Measured in real time, since the simulated clock stands still in this loop.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < end) {
            // A step of zero lets the server handle its messages without moving the clock, so
            // tests can count seconds exactly.
            server->step(0);
            if (auto in = socket.receive(request.command(), 20))
                return {in->ReadShort(), in->ReadString(), *in};
        }
        ADD_FAILURE() << "no reply to command " << request.command() << " within 10 s";
        // Tests that expect a negative result would accept this value, which is why the failure is
        // recorded separately above.
        return {INT16_MIN, {}, {}};
    }

    int64_t coins(const Guest& guest) {
        return engine::leadingNumber(server->control({"coins", std::to_string(guest.uid)}).text);
    }
    void set(const Guest& guest, const std::string& field, int64_t value) {
        EXPECT_TRUE(server->control({"set", std::to_string(guest.uid), field, std::to_string(value)}).ok);
    }

    // Declared before the server so that it is destroyed after it, once the files are no longer in
    // use.
    test::TempDirectory directory;
    std::optional<Server> server;
};

}  // namespace practice::testing
