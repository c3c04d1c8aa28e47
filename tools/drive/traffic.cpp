/*
 * Collects what servers send, from socket frames and API replies alike. Both sources end in one
 * place, which writes the first of each kind to an open file and holds the latest in memory.
 * Stored files can be read back as samples.
 */
#include "tools/drive/traffic.h"

#include "app/public_data.h"
#include "engine/core/digest.h"
#include "net/socket_manager.h"
#include "services/http_req.h"

namespace drive {
namespace {

using namespace niu;

constexpr size_t kRecentSamples = 48;
constexpr int kRecordedOfAKind = 4;

// Connections other than the lobby's are told apart by the game mode at the moment the frame
// arrives.
Sample::Channel channelOf(Connection& connection) {
    if (dynamic_cast<SocketManager*>(&connection)) return Sample::Lobby;
    return globals().dragonTigerMode == 1 ? Sample::DragonTiger : Sample::MiniGame;
}

}  // namespace

Traffic::Traffic() {
    // The tap is one hook shared by all connections, and the destructor clears it, so only one
    // Traffic may live at a time.
    Connection::frameTap = [this](Connection& connection, const InputPacket& frame) {
        const auto body = frame.bytes().subspan(PacketBase::kHeaderSize);
        keep({channelOf(connection), frame.command(), {body.begin(), body.end()}});
    };
    observe(kHttpReply, [this](const httpRspMsg& reply) {
        // Made-up replies have no HTTP status.
        if (reply.code != 0) keep({.channel = Sample::Api, .tag = reply.tag, .data = reply.data});
    });
}

Traffic::~Traffic() {
    Connection::frameTap = nullptr;
}

bool Traffic::recordTo(const std::filesystem::path& file) {
    file_.open(file, std::ios::app);
    return file_.is_open();
}

void Traffic::keep(Sample sample) {
    const std::string kind =
        fmt::format("{} {} {}", static_cast<int>(sample.channel), sample.command, sample.tag);
    // Counting starts only once a file is open, so earlier traffic does not use up the four places
    // of a kind.
    if (file_.is_open() && recorded_[kind]++ < kRecordedOfAKind) {
        file_ << json::write(json::object({{"channel", static_cast<int>(sample.channel)},
                                           {"command", sample.command},
                                           {"body", hexEncoded(sample.body)},
                                           {"tag", sample.tag},
                                           {"data", sample.data}}))
              << std::flush;
    }
    // Makes room before adding, so there are never more than 48.
    if (recent_.size() == kRecentSamples) recent_.erase(recent_.begin());
    recent_.push_back(std::move(sample));
}

std::vector<Sample> Traffic::load(const std::filesystem::path& file) {
    std::vector<Sample> samples;
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        const auto stored = json::parseObject(line);
        // A line that does not parse is skipped and the rest still loads.
        if (!stored) continue;
        samples.push_back(
            {static_cast<Sample::Channel>(std::clamp<int>(json::getInt(*stored, "channel"), 0, Sample::Api)),
             json::getInt(*stored, "command"), hexDecoded(json::getString(*stored, "body")).value_or(""),
             json::getString(*stored, "tag"), json::member(*stored, "data")});
    }
    return samples;
}

}  // namespace drive
