#pragma once

#include "practice/world.h"

namespace practice {

enum LoginKind { kGuestLogin = 100, kPhoneLogin = 101, kAccountLogin = 102 };

/// Guest sign-in, the ready-made account of the registration form, and the sign-in reply's switches.
void installSignIn(World& world);

/// What a new player starts with, for `Ledger::create`.
Account newAccount(World& world);

/// Signs in a player whose credentials have been checked: issues a new key and builds the whole reply.
ApiReply signIn(World& world, int uid, LoginKind kind);

}  // namespace practice
