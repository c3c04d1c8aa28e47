// Feeds the frame reader, and the messages of all three command tables.
#include <fuzzer/FuzzedDataProvider.h>

#include "app/myinfo.h"
#include "minigames/fun_message_factory.h"
#include "net/codec/packet_parser.h"
#include "net/message_factory.h"
#include "tests/fuzz/running_client.h"

namespace {

using namespace niu;

void readWithEveryTable(InputPacket& frame) {
    if (frame.CrevasseBuffer() < 0) return;
    const int id = frame.command();
    for (const Ref<Message>& message : {MessageFactory::getInstance()->createCorvaneMsg(id),
                                        MessageFactory::getInstance()->createKestovaMsg(id),
                                        FunMessageFactory::getInstance()->createMessage(id)}) {
        InputPacket copy = frame;
        if (message) message->parseData(copy);
    }
}

/// The bytes as they come off the wire, in pieces.
void readStream(FuzzedDataProvider& input) {
    PacketParser parser;
    InputPacket frame;
    while (input.remaining_bytes() > 0) {
        const std::string piece = input.ConsumeBytesAsString(input.ConsumeIntegralInRange(1, 9000));
        if (parser.parse(piece.data(), static_cast<int>(piece.size()), frame)) readWithEveryTable(frame);
    }
}

/// The bytes as the body of a frame that is otherwise in order, which chance would seldom give.
void readBody(FuzzedDataProvider& input) {
    OutputPacket sent(input.ConsumeIntegralInRange(0, 800));
    const std::string body = input.ConsumeRemainingBytesAsString();
    sent._Write(body.data(), static_cast<int>(body.size()));
    sent.EncryptBuffer(0);
    InputPacket frame;
    if (PacketParser().parse(sent.bytes().data(), static_cast<int>(sent.bytes().size()), frame))
        readWithEveryTable(frame);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    test::runningClient();
    FuzzedDataProvider input(data, size);
    me().miniGame = input.ConsumeIntegralInRange<int16_t>(0, kDragonTiger);
    input.ConsumeIntegralInRange(0, 7) == 0 ? readStream(input) : readBody(input);
    return 0;
}
