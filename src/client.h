#pragma once

#include <memory>

#include "command_line.h"
#include "engine/window/application.h"
#include "host/desktop_host.h"

namespace practice {
class Server;
}

namespace niu {

/// The application: it sets the process up from the command line and joins the folders to one another.
class Client : public Application {
public:
    Client();
    ~Client() override;

    /// Reads the settings, opens the data folder, installs the host and, without a config file, starts the
    /// practice server, whose clock the caller then runs. The result is the fault, if any.
    std::optional<std::string> setUp(const CommandLine& options, host::DesktopHost::Options hostOptions = {});

    /// Null when the client talks to other servers.
    practice::Server* practiceServer() const { return practiceServer_.get(); }

    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
    /// Ends the game as its quit question does.
    void onCloseRequested() override;

private:
    std::unique_ptr<practice::Server> practiceServer_;
    uint64_t seed_ = 0;
};

}  // namespace niu
