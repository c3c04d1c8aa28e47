// Feeds HTTP answers to the API client, while the lobby and the shop model listen, and to the picture
// decoder.
#include <fuzzer/FuzzedDataProvider.h>

#include "app/game_system.h"
#include "engine/http/http.h"
#include "engine/render/image.h"
#include "lobby/sign_in_reply.h"
#include "services/http_req.h"

#include "shop/shop_model.h"
#include "tests/fuzz/running_client.h"
#include "ui/layout.h"
#include "ui/navigation.h"

namespace {

using namespace niu;

constexpr const char* kMethods[] = {kGuestSignIn,
                                    "Shoplist.get",
                                    "Androidpay.createOrder",
                                    "Clientbase.getPayInfo",
                                    "Clientbase.getGameInfo",
                                    "Cardapi.employ",
                                    "Clientbase.getBankruptReward",
                                    "Clientbase.checkVersions",
                                    "Exchange.money2vip",
                                    "Slots.getConfig",
                                    "Slots.settlement"};
constexpr int kRunsPerLobby = 200;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int runs = 0;
    drive::Driver& driver = test::runningClient();
    if (runs++ % kRunsPerLobby == 0) {
        shopModel::getInstance();
        driver.wait(0.5);
        director().replaceScene(navigation().lobbyScene(kTopLobby));
        driver.frame();
    }

    FuzzedDataProvider input(data, size);
    const std::string method = input.PickValueInArray(kMethods);
    const bool wrapped = input.ConsumeBool();
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    Image::decode(bytes);

    // Half of the inputs get the envelope of an accepted reply, so that they reach its readers.
    const std::string body = wrapped ? R"({"flag":200,"data":{"result":1,)" + bytes + "}}" : bytes;
    httpReq::getInstance()->reqFinished(httpReq::getInstance()->latest(method), method,
                                        {.ok = true, .status = 200, .body = body});
    if (const auto answer = json::parseObject(body); answer && method == kGuestSignIn) {
        applySignInReply(json::member(*answer, "data"), false);
        // The lobby must not dial whatever address that held.
        GameSystem::releaseGameSystem();
    }
    director().tick(1);
    return 0;
}
