#pragma once

#include <string>

namespace net {

/// A new match code: six letters and digits that are hard to mix up when read aloud or typed.
std::string newMatchCode();
/// The code as typed, in capitals and without blanks; empty when it cannot be a match code.
std::string normaliseMatchCode(const std::string& typed);
/// Whether two codes are equal, in a time that does not depend on where they differ.
bool sameMatchCode(const std::string& a, const std::string& b);

} // namespace net
