/*
 * Makes, cleans up and compares the six-character match codes that a host hands out and a joiner
 * types in before the host lets it in.
 */
#include "src/net/MatchCode.h"

#include <cctype>
#include <random>

#include "src/net/NetMessage.h"

namespace net {
namespace {
// No 0/O, 1/I/L: a code read out over a call survives.
constexpr char kAlphabet[] = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";
} // namespace

std::string newMatchCode() {
    std::random_device device;
    // sizeof counts the closing NUL, so the last usable index is sizeof minus 2: the 31 characters
    // give indices 0 to 30.
    std::uniform_int_distribution<size_t> pick(0, sizeof(kAlphabet) - 2);
    std::string code;
    for (size_t i = 0; i < kCodeLength; ++i) code += kAlphabet[pick(device)];
    return code;
}

std::string normaliseMatchCode(const std::string& typed) {
    std::string code;
    for (char c : typed) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isspace(u) || c == '-') continue;
        // Anything other than letters, digits, blanks and dashes, or a seventh real character,
        // makes the whole input invalid. For example, " abc-123 " gives "ABC123". Letters outside
        // kAlphabet, such as 'O', are still accepted here.
        if (!std::isalnum(u) || code.size() >= kCodeLength) return {};
        code += static_cast<char>(std::toupper(u));
    }
    return code.size() == kCodeLength ? code : std::string();
}

bool sameMatchCode(const std::string& a, const std::string& b) {
    if (a.size() != kCodeLength || b.size() != kCodeLength) return false;
    unsigned difference = 0;
    // XOR is zero only for equal bytes, and OR-ing every result means all six positions are always
    // visited before the answer is known.
    for (size_t i = 0; i < kCodeLength; ++i) difference |= static_cast<unsigned>(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace net
