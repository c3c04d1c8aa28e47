/*
 * Appends each text to a small file and reads the newest secret for a number back from it.
 */
#include "practice/accounts/sms_outbox.h"

#include <fmt/format.h>

#include <sstream>

#include "engine/storage/files.h"

namespace practice {
namespace {

constexpr size_t kLargestFile = 8 << 10;

}  // namespace

bool SmsOutbox::send(std::string_view phone, std::string_view text, std::string_view secret) const {
    std::string lines = engine::readFile(file_).value_or("") + fmt::format("{} {} {}\n", phone, text, secret);
    // Cuts whole lines from the front: at 8200 bytes the search for a line's end starts at offset
    // 8, so at most 8191 remain.
    if (lines.size() > kLargestFile) lines.erase(0, lines.find('\n', lines.size() - kLargestFile) + 1);
    return engine::writeFile(file_, lines);
}

std::string SmsOutbox::lastSecret(std::string_view phone) const {
    std::istringstream lines(engine::readFile(file_).value_or(""));
    std::string secret;
    // Later lines win; the secret is what follows the last space, so it must hold none.
    for (std::string line; std::getline(lines, line);)
        if (line.substr(0, line.find(' ')) == phone) secret = line.substr(line.rfind(' ') + 1);
    return secret;
}

}  // namespace practice
