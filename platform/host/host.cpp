/*
 * Keeps one back end and one set of callbacks for the whole program; until install puts a back end
 * in place, each call comes back empty.
 */
#include "host/host.h"

#include "engine/core/immortal.h"

namespace host {

Callbacks& callbacks() {
    return engine::immortal<Callbacks>();
}

void install(std::unique_ptr<Host> backEnd) {
    engine::immortal<std::unique_ptr<Host>>() = std::move(backEnd);
}

std::optional<Value> call(const std::string& name, const std::string& signature,
                          const std::vector<Value>& arguments) {
    const auto& backEnd = engine::immortal<std::unique_ptr<Host>>();
    return backEnd ? backEnd->call(name, signature, arguments) : std::nullopt;
}

}  // namespace host
