/*
 * Lets a signed-in player change nickname and sex and upload a JPEG, and serves the uploaded
 * pictures over the web. The table `faces` keeps the picture itself, while the account holds just
 * its path, which `world.web.url` turns into an address for the client. `uploadIcon` writes both
 * in one transaction, and `serveFace` later finds the picture by that same path.
 */
#include "practice/api/profile.h"

#include <fmt/format.h>

#include "engine/core/digest.h"
#include "engine/core/strings.h"
#include "practice/world.h"

namespace practice {
namespace {

constexpr size_t kLongestNickname = 18;
constexpr std::string_view kJpegStart = "\xFF\xD8\xFF";

bool isNickname(const std::string& text) {
    // The parameter is unsigned because the bytes of a Chinese character lie above 0x7F and would
    // be negative, so below a space, in a signed char.
    const auto isControl = [](unsigned char c) { return c < ' '; };
    // Empty text and text of spaces alone fail here. The next test refuses whatever `validUtf8`
    // would alter, so a name is stored as typed or not at all.
    return text.find_first_not_of(' ') != std::string::npos &&
           text == engine::validUtf8(text, kLongestNickname) &&
           std::none_of(text.begin(), text.end(), isControl);
}

ApiReply updateUser(World& world, const ApiCall& call) {
    const std::string nickname = json::getString(call.param, "mnick");
    const int sex = json::getInt(call.param, "sex");
    if (!isNickname(nickname) || (sex != kMale && sex != kFemale)) return result(kFailed);
    const auto saved = world.ledger.update(call.account.uid, [&](Account& account) {
        account.nickname = nickname;
        account.sex = sex;
    });
    return result(saved ? kDone : kFailed);
}

ApiReply uploadIcon(World& world, const ApiCall& call) {
    if (!call.upload.starts_with(kJpegStart)) return Flag::BadFile;
    const int uid = call.account.uid;
    // A new picture has a new address, so that nobody keeps showing the old one.
    const std::string path = fmt::format("/faces/{}-{}.jpg", uid, engine::md5Hex(call.upload));

    Database& database = world.ledger.database();
    Transaction transaction(database);
    // `uid` is the primary key, so REPLACE drops the player's earlier picture. The chain stops at
    // the first failure and then never reaches the commit.
    const bool saved = database.run("REPLACE INTO faces VALUES (?, ?, ?)", uid, path, call.upload) &&
                       world.ledger.update(uid, [&](Account& account) { account.picture = path; }) &&
                       transaction.commit();
    return saved ? result(kDone, {{"icon", world.web.url(path)}}) : result(kFailed);
}

WebReply serveFace(World& world, const WebRequest& request) {
    // The whole request path is the key, so the prefix written by `uploadIcon` must stay the same
    // as the route "/faces/" below.
    auto row = world.ledger.database().query("SELECT jpeg FROM faces WHERE path = ?", request.path);
    return row.next() ? WebReply{"image/jpeg", row.text(0)} : WebReply::notFound();
}

}  // namespace

void installProfile(World& world) {
    world.ledger.database().run(
        "CREATE TABLE IF NOT EXISTS faces (uid INTEGER PRIMARY KEY, path TEXT UNIQUE, jpeg BLOB)");
    world.api.add("Clientbase.updateUser", std::bind_front(updateUser, std::ref(world)));
    world.api.add("Clientbase.uploadIcon", std::bind_front(uploadIcon, std::ref(world)));
    world.web.add("/faces/", std::bind_front(serveFace, std::ref(world)));
}

}  // namespace practice
