#pragma once

#include "support.h"

namespace bake {

// A temporary folder in which outside programs run, without a shell. Nothing runs once there is a fault.
class Workshop {
public:
    explicit Workshop(Fault& fault);
    Workshop(const Workshop&) = delete;
    ~Workshop();

    void run(Words command, Fault& fault) const;
    void write(const std::string& name, const std::string& bytes, Fault& fault) const;
    std::string read(const std::string& name, Fault& fault) const;

private:
    fs::path folder_;
};

}  // namespace bake
