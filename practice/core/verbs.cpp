/*
 * Registers the general control verbs, each a closure that keeps a reference to the `World` and
 * acts on its ledger, switches, loudspeaker or hall. `Control` has checked the arguments against
 * the usage before a closure runs, which is why the words are indexed without a test.
 */
#include "practice/core/verbs.h"

#include "practice/world.h"

namespace practice {

void installVerbs(World& world) {
    world.control.add("coins UID [N]", [&world](const Arguments& arguments) -> ControlResult {
        const int uid = arguments.integer(0);
        if (!world.ledger.find(uid)) return ControlResult::error("no such account");
        // Without N the verb only reads; with it the balance is set first and the answer shows the
        // result.
        if (arguments.size() > 1 && !world.ledger.setNumber(uid, "coins", arguments.number(1)))
            return ControlResult::error("coins cannot be negative");
        return {.text = std::to_string(world.ledger.coins(uid))};
    });
    world.control.add("set UID FIELD N", [&world](const Arguments& arguments) -> ControlResult {
        if (world.ledger.setNumber(arguments.integer(0), arguments.words[1], arguments.number(2))) return {};
        return ControlResult::error("no such account or field, or a negative value");
    });
    world.control.add("switch NAME N", [&world](const Arguments& arguments) -> ControlResult {
        // Tested first because operator[] would add an unknown name as a new switch.
        if (!world.switches.contains(arguments.words[0])) return ControlResult::error("no such switch");
        world.switches[arguments.words[0]] = arguments.integer(1);
        return {};
    });
    world.control.add("speak TEXT...", [&world](const Arguments& arguments) -> ControlResult {
        world.loudspeaker.cutIn(kSystemLine, arguments.text(0));
        return {};
    });
    world.control.add("kick UID", [&world](const Arguments& arguments) -> ControlResult {
        if (!world.hall.isOnline(arguments.integer(0))) return ControlResult::error("not logged in");
        world.hall.kick(arguments.integer(0));
        return {};
    });
}

}  // namespace practice
