#pragma once

#include <json/value.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/broadcast.h"

namespace drive {

/// Something that a server sent: the plain body of a frame, or the data of an API reply.
struct Sample {
    enum Channel { Lobby, MiniGame, DragonTiger, Api };

    Channel channel = Lobby;
    int command = 0;
    std::string body{};
    std::string tag{};
    Json::Value data{};
};

/// Listens to all that reaches the client, to give `wreakHavoc` real messages to start from.
class Traffic : public engine::Observer {
public:
    Traffic();
    ~Traffic();

    /// The last samples, oldest first.
    const std::vector<Sample>& recent() const { return recent_; }

    /// From now on also appends the first few samples of each kind to a file, a line each.
    bool recordTo(const std::filesystem::path& file);
    static std::vector<Sample> load(const std::filesystem::path& file);

private:
    void keep(Sample sample);

    std::vector<Sample> recent_;
    std::ofstream file_;
    std::map<std::string, int> recorded_;
};

}  // namespace drive
