#pragma once

#include "services/http_req.h"

// The servers issue a new key with every sign-in that they accept and honour only the newest, and sign-ins
// reach them in the order they were asked for. So only the answer to the newest sign-in may sign the player
// in: one to an earlier sign-in, answered while a newer one is on its way, speaks for a key that is about to
// lapse.
namespace niu {

/// Whether the reply answers a sign-in that a newer one has overtaken, whichever way each was asked for: the
/// guest button, a form, the automatic sign-in or the host's QQ sign-in. Such an answer signs nobody in.
bool isOvertakenSignIn(const httpRspMsg& reply);
/// The number of the newest sign-in request, answered or not; 0 for none. A registration counts as one: the
/// form signs in as soon as it is accepted, and its sign-in is the newer one by then.
uint64_t newestSignInRequest();
/// The number of the newest sign-in request that stored its login as it was asked for, answered or not; 0
/// for none. The guest's and the account's sign-ins do; a registration stores nothing itself, only through
/// the sign-in that follows its acceptance. So a refused one leaves the stored login to whoever asked before.
uint64_t newestLoginStoringRequest();

/// The host has been asked for a QQ sign-in: until it answers, that is the newest sign-in.
void noteQQSignInAsked();
/// Whether the host's QQ answer belongs to the newest sign-in asked for, so that it may sign in. It is no
/// longer awaited either way.
bool takeQQSignInAnswer();

}  // namespace niu
