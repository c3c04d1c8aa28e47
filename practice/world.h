#pragma once

#include <array>
#include <memory>
#include <vector>

#include "practice/core/api.h"
#include "practice/core/clock.h"
#include "practice/core/control.h"
#include "practice/core/crowd.h"
#include "practice/core/rules.h"
#include "practice/core/web.h"
#include "practice/hall/hall.h"
#include "practice/hall/loudspeaker.h"
#include "practice/ledger/ledger.h"

namespace practice {

/// Everything that modules share. Only one thread at a time is ever inside it, so modules need no locks.
class World {
public:
    using SignInHook = std::function<void(const Account&, Json::Value& reply)>;

    World(std::filesystem::path directory, uint64_t seed, std::string signString, std::time_t startTime);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// Builds a module from the world and any further arguments, and keeps it as long as the world lasts.
    template <class Module, class... Extra>
    Module& install(Extra&&... extra) {
        auto module = std::make_shared<Module>(*this, std::forward<Extra>(extra)...);
        modules_.push_back(module);
        return *module;
    }

    Timer after(double seconds, std::function<void()> call) { return clock.after(seconds, std::move(call)); }

    /// Sends to the player's connection, on whichever port it is. Nothing for one who has none.
    void push(int uid, const OutputPacket& packet) const { hall.push(uid, packet); }
    /// A loudspeaker line for everybody, which waits for its turn.
    void announce(LineType type, std::string text) { loudspeaker.announce(type, std::move(text)); }

    Player playerOf(const Account& account) const;
    std::array<Port*, 3> ports() { return {&lobbyPort, &fruitPort, &horsePort}; }

    const std::filesystem::path dataDirectory;
    Clock clock;
    Random random;
    Ledger ledger{clock};
    Api api;
    Web web;
    Control control;
    Crowd crowd{random, web};
    Port lobbyPort;
    Port fruitPort;
    Port horsePort;
    Hall hall{*this};
    Loudspeaker loudspeaker{clock, hall};

    /// What the verb "switch" can change. A module declares a switch by giving it its first value.
    std::map<std::string, int> switches;
    /// Each may add keys to the sign-in reply or replace some.
    std::vector<SignInHook> signInHooks;

private:
    std::vector<std::shared_ptr<void>> modules_;
};

/// Installs every game and every group of API methods.
void installModules(World& world);

}  // namespace practice
